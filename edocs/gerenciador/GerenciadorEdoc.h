#pragma once
// What the fiscal dialogs (observations, EPEC list, cancellation, voiding) use of the document
// manager, and where they register their openers: the manager calls an opener with itself, the
// dialog works through this interface and hands its results back.
#include "RetornoNFe.h"
#include "RoteiroNFe.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace brexa::db {
class Query;
}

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

// One selected NF-e as the cancellation dialog reads it and fills it: the manager's own rows,
// whose last three values live there only until the manager writes the cancellation.
struct DocumentoCancelamento {
    qint64 id_nota_fiscal = 0;
    QString numero_documento;
    qint64 sequencial_nota = 0;
    int codigo_empresa = 0;
    qint64 sequencial_pedido = 0;
    int qtd_itens_leitor = 0;
    std::optional<qint64> id_recepcao_produto;
    std::optional<qint64> sequencial_pedido_destino;
    int finalizada_tranferencia_pedido = 0;
};

// One selected document of a kind, as the observations read it.
struct DocumentoSelecionado {
    qint64 id = 0;
    QString numero;
    QString situacao;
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

    // The rows of the selected NF-e a cancellation reads; nullptr when the road has none open
    // (CT-e, MDF-e: only the justification is asked).
    virtual QList<DocumentoCancelamento>* documentosCancelamento() { return nullptr; }
    // The loading-list ("Romaneio") tab is shown: the documents come from billing.
    virtual bool abaRomaneioVisivel() const { return false; }
    // `utiliza_nfe` of the company's sales settings.
    virtual int utiliza_nfe() const { return 1; }
    // The observations dataset: one row with TIPO ('ne', 'ns', 'ct', 'mdf'), OBSERVACOES and the
    // document's id; nullptr when the manager opened none.
    virtual db::Query* Q_Observacoes() { return nullptr; }
    // The selected documents of a kind ('ne' and 'ns' the NF-e, 'ct' the CT-e, 'mdf' the MDF-e).
    virtual QList<DocumentoSelecionado> selecaoDocumentos(const QString& tipo) {
        QList<DocumentoSelecionado> r;
        if (tipo == QLatin1String("ne") || tipo == QLatin1String("ns"))
            for (const NotaSelecionada& n : selecao()) r.append({n.id_nota_fiscal, n.numero_documento, n.situacao});
        return r;
    }
    // The manager's log as rich text (the EPEC list copies it).
    virtual QString logHtml() const { return {}; }
};

struct TelasGerenciador {
    std::function<void(GerenciadorEdoc&)> observacoes;
    std::function<void(GerenciadorEdoc&)> listaEPEC;
    std::function<void(GerenciadorEdoc&)> cancelamento;
    std::function<void(GerenciadorEdoc&)> inutilizacao;
    // The cancellation with the caller's reprint flag (0 or 1).
    std::function<void(GerenciadorEdoc&, int imprime)> cancelamentoImprime;
    // The voiding of NF-e (0) or NFS-e (1) ranges, and of CT-e ranges.
    std::function<void(GerenciadorEdoc&, double notaServicoEletronica)> inutilizacaoEdoc;
    std::function<void(GerenciadorEdoc&)> inutilizacaoCTe;
    // The form-number check before printing on pre-printed forms: true when the clerk confirmed
    // the expected number.
    std::function<bool(double numeroEsperado)> validaNumeroNota;
    // The delivery documents to print; nothing when the clerk left.
    struct EscolhaComprovantes {
        bool comprovanteEntrega = false;
        bool relacaoCanhotos = false;
        bool visualiza = false;
    };
    std::function<std::optional<EscolhaComprovantes>()> impressaoComprovantes;
};
TelasGerenciador& telasGerenciador();

} // namespace brexa::edocs
