#pragma once
// A stand-in for the document manager as the fiscal dialogs see it: the selections it is given,
// the rows of a cancellation, the observations query, and a resolve road that records the notes
// it gets instead of calling the service.
#include "GerenciadorEdoc.h"

#include "db/query.h"

#include <QHash>

#include <memory>

class GerenciadorGravado : public brexa::edocs::GerenciadorEdoc {
public:
    QList<brexa::edocs::NotaSelecionada> notas;
    QHash<QString, QList<brexa::edocs::DocumentoSelecionado>> selecoes;
    brexa::edocs::DadosCancelamento dados;
    QList<QList<qint64>> resolvidas;
    QStringList log;
    QList<brexa::edocs::DocumentoCancelamento> linhas;
    bool comLinhas = true;
    bool romaneio = true;
    int utilizaNFe = 1;
    std::unique_ptr<brexa::db::Query> observacoes;

    QList<brexa::edocs::NotaSelecionada> selecao() override { return notas; }
    brexa::edocs::DadosCancelamento& dadosCancelamento() override { return dados; }
    void resolve(const QList<brexa::edocs::NotaSelecionada>& n) override {
        QList<qint64> ids;
        for (const auto& x : n) ids << x.id_nota_fiscal;
        resolvidas << ids;
        log << QStringLiteral("resolvida");
    }
    void exibirLog(const QString& texto, brexa::edocs::CorLog) override { log << texto; }
    QList<brexa::edocs::DocumentoCancelamento>* documentosCancelamento() override {
        return comLinhas ? &linhas : nullptr;
    }
    bool abaRomaneioVisivel() const override { return romaneio; }
    int utiliza_nfe() const override { return utilizaNFe; }
    brexa::db::Query* Q_Observacoes() override { return observacoes.get(); }
    QList<brexa::edocs::DocumentoSelecionado> selecaoDocumentos(const QString& tipo) override {
        return selecoes.value(tipo);
    }
    QString logHtml() const override { return log.join(QStringLiteral("<br>")); }

    // Opens the observations query on one branch as the manager does.
    void abreObservacoes(const QString& tipo, const QString& tabela, const QString& coluna, const QString& chave,
                         qint64 id) {
        observacoes = std::make_unique<brexa::db::Query>();
        observacoes->setSQL(QStringLiteral("SELECT '%1' tipo, %2 observacoes, %3 FROM %4 WHERE %3 = :id")
                                .arg(tipo, coluna, chave, tabela));
        observacoes->paramByName(QStringLiteral("id")).setAsInteger(id);
        observacoes->open();
    }
};
