#pragma once
// What the fiscal dialogs (observations, EPEC list, cancellation, voiding) use of the document
// manager, and where they register their openers: the manager calls an opener with itself, the
// dialog works through this interface and hands its results back.
#include "RetornoNFe.h"
#include "RoteiroNFe.h"

#include <QList>
#include <QString>

#include <functional>

namespace brexa::edocs {

// The data the cancellation dialog hands back.
struct DadosCancelamento {
    QString justificativa;
    QString motivo;
    bool reimprimir = false;
    double idRecepcaoFisica = 0;
    double pedidoDestino = 0;
    bool cancelar = false;
};

class GerenciadorEdoc {
public:
    virtual ~GerenciadorEdoc() = default;
    // The selected documents of the visible sheet (IN-list key 1 filled).
    virtual QList<NotaSelecionada> selecao() = 0;
    virtual DadosCancelamento& dadosCancelamento() = 0;
    // Resolves the given notes as the Resolve button does.
    virtual void resolve(const QList<NotaSelecionada>& notas) = 0;
    virtual void exibirLog(const QString& texto, CorLog cor) = 0;
};

struct TelasGerenciador {
    std::function<void(GerenciadorEdoc&)> observacoes;
    std::function<void(GerenciadorEdoc&)> listaEPEC;
    std::function<void(GerenciadorEdoc&)> cancelamento;
    std::function<void(GerenciadorEdoc&)> inutilizacao;
};
TelasGerenciador& telasGerenciador();

} // namespace brexa::edocs
