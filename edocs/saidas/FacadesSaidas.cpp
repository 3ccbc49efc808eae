/*
 * Runs the NF-e output commands (cancel, XML export, e-mail re-send and print) over the notes the
 * form has selected. Each command asks the form for its selection, confirmation and dialogs
 * through the AmbienteSaidas callbacks, then hands each note to SaidasEdoc. leSelecao reads the
 * selected notes back from the IN-list table under key 1, so `seleciona` must have run before it.
 * A scope guard in each command turns the buttons back on at every exit, including an exception.
 * Cancellation and e-mail re-send then run the follow-up billing steps on the same selection.
 */
#include "FacadesSaidas.h"

#include "BaseSaidas.h"

#include "ErroEdoc.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace brexa::edocs {

namespace {

// Uses the same context as the QT_TRANSLATE_NOOP marks in this file, so the marked texts find
// their translations.
QString trFac(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::FacadesSaidas", texto);
}

// Marked only, not translated here; trFac translates it where it is shown or thrown.
const char* const kSelecione = QT_TRANSLATE_NOOP("brexa::edocs::FacadesSaidas", "Atenção! Selecione uma nota para prosseguir! ");

// The recipient of each selected note and its printing settings.
struct LinhaSaida {
    NotaImpressao nota;
    QString nomeDest;
    qint64 idEntidadeDest = 0;
};

// Reads the notes whose ids are under IN-list key 1, ordered by creation date, series, number and
// id. The LEFT JOIN keeps a note whose company has no parameters row; its flags then read 0. The
// coalesce defaults are issue mode 1 and recipient entity 0. The number is cast to text, so it is
// read as a string.
QList<LinhaSaida> leSelecao() {
    db::Query q;
    q.setSQL(QStringLiteral(
        "SELECT n.id_nota_fiscal, CAST(n.numero_documento AS varchar) numero_documento, n.serie, n.situacao,\n"
        "       coalesce(n.forma_emissao, 1) forma_emissao, n.chave_acesso,\n"
        "       coalesce(p.nfe_tarja_cancelada, 0) nfe_tarja_cancelada,\n"
        "       coalesce(p.imprime_documento_pdf, 0) imprime_documento_pdf, n.nome_dest,\n"
        "       coalesce(n.id_entidade_dest, 0) id_entidade_dest\n"
        "  FROM brexa_nfe.nota_fiscal n\n"
        "  LEFT JOIN brexa_ven.parametros p ON p.codigo_empresa = n.codigo_empresa\n"
        " WHERE n.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 1)\n"
        " ORDER BY n.data_criacao, n.serie, n.numero_documento, n.id_nota_fiscal"));
    q.open();
    QList<LinhaSaida> r;
    // An empty IN-list gives an empty list, and every loop over it does nothing.
    for (q.first(); !q.eof(); q.next()) {
        LinhaSaida l;
        l.nota.id_nota_fiscal = q.fieldByName(QStringLiteral("id_nota_fiscal")).asInteger();
        l.nota.numero_documento = q.fieldByName(QStringLiteral("numero_documento")).asString();
        l.nota.serie = q.fieldByName(QStringLiteral("serie")).asString();
        l.nota.situacao = q.fieldByName(QStringLiteral("situacao")).asString();
        l.nota.forma_emissao = int(q.fieldByName(QStringLiteral("forma_emissao")).asInteger());
        l.nota.chave_acesso = q.fieldByName(QStringLiteral("chave_acesso")).asString();
        l.nota.nfe_tarja_cancelada = int(q.fieldByName(QStringLiteral("nfe_tarja_cancelada")).asInteger());
        l.nota.imprime_documento_pdf = int(q.fieldByName(QStringLiteral("imprime_documento_pdf")).asInteger());
        l.nomeDest = q.fieldByName(QStringLiteral("nome_dest")).asString();
        l.idEntidadeDest = q.fieldByName(QStringLiteral("id_entidade_dest")).asInteger();
        r << l;
    }
    return r;
}

} // namespace

QList<NotaImpressao> NotasDaSelecao() {
    QList<NotaImpressao> r;
    for (const LinhaSaida& l : leSelecao())
        r << l.nota;
    return r;
}

void cancelarFacade(const AmbienteSaidas& a, SaidasEdoc& s) {
    // Created before the first return, so the buttons are re-enabled on the empty-selection and
    // declined-confirmation paths as well.
    const auto religa = qScopeGuard([&] { a.habilitaBotoes(true); });
    if (a.seleciona().isEmpty()) {
        a.avisa(trFac(kSelecione), false);
        return;
    }
    if (!a.confirma(trFac(QT_TRANSLATE_NOOP("brexa::edocs::FacadesSaidas", "Deseja realmente Cancelar esta(s) NFe(s)?"))))
        return;
    try {
        a.limpaLog();
        // The dialog must set `cancelar` to true to go on. Resetting it first keeps a previous
        // run's values from making a closed dialog count as a confirmation.
        s.dados().justificativa.clear();
        s.dados().cancelar = false;
        a.habilitaBotoes(false);
        a.abreCancelamento();
        if (!s.dados().cancelar) return;
        // Taken again after the dialog, so the notes sent are the selection as it stands once the
        // dialog has closed.
        const QList<NotaSelecionada> notas = a.seleciona();
        s.gerenciaCancelamento(notas);
        a.marcaSelecionados();
        a.mostraGrupoCancelamento();
        EtapaFaturamento etapa{saidas::baseSaidas(), notas, [&s](const LinhaLog& l) { s.exibeLog(l.texto, l.cor); }};
        ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposCancelamento, etapa);
    } catch (const std::exception& e) {
        // Re-ticks the selection on failure too, then writes a blank red line and the error text
        // to the log.
        a.marcaSelecionados();
        s.exibeLog(QString(), CorLog::Vermelho);
        s.exibeLog(TextoErro(e), CorLog::Vermelho);
    }
}

void exportarXmlFacade(const AmbienteSaidas& a, SaidasEdoc& s) {
    const auto religa = qScopeGuard([&] { a.habilitaBotoes(true); });
    try {
        if (a.seleciona().isEmpty()) {
            a.avisa(trFac(kSelecione), false);
            // Thrown after the warning so that the catch below also writes the message to the log;
            // the guard still re-enables the buttons.
            throw ErroEdoc(trFac(kSelecione));
        }
        if (!a.confirma(trFac(QT_TRANSLATE_NOOP("brexa::edocs::FacadesSaidas", "Deseja realmente Exportar o XML?"))))
            return;
        a.habilitaBotoes(false);
        const QString pasta = a.escolhePasta();
        if (pasta.isEmpty()) return;
        a.limpaLog();
        // Called again just before leSelecao reads IN-list key 1, after the folder dialog.
        a.seleciona();
        for (const LinhaSaida& l : leSelecao())
            s.ExportaXMLNFe(l.nota.chave_acesso, pasta, l.nota.id_nota_fiscal);
        s.exibeLog(QString(), CorLog::Verde);
        s.exibeLog(trFac(QT_TRANSLATE_NOOP("brexa::edocs::FacadesSaidas", "Xml gerado com Sucesso no caminho: ")) + pasta,
                   CorLog::Verde);
    } catch (const std::exception& e) {
        s.exibeLog(QStringLiteral(" "), CorLog::Vermelho);
        s.exibeLog(TextoErro(e), CorLog::Vermelho);
    }
}

// Not wrapped in try, so an exception from sending or from the steps leaves this function. The
// guard still re-enables the buttons.
void reenviarEmailFacade(const AmbienteSaidas& a, SaidasEdoc& s) {
    const auto religa = qScopeGuard([&] { a.habilitaBotoes(true); });
    const QList<NotaSelecionada> notas = a.seleciona();
    if (notas.isEmpty()) {
        a.avisa(trFac(kSelecione), false);
        return;
    }
    if (!a.confirma(trFac(QT_TRANSLATE_NOOP("brexa::edocs::FacadesSaidas",
                                            "Deseja reenviar o email da nota Fiscal eletrônica?"))))
        return;
    a.limpaLog();
    a.habilitaBotoes(false);
    // Each note goes to its recipient's name and entity; an entity of 0 comes from the coalesce
    // when the note has none.
    for (const LinhaSaida& l : leSelecao())
        s.EnviaEmailNFe(l.nota.chave_acesso, l.nomeDest, l.nota.numero_documento, l.idEntidadeDest);
    EtapaFaturamento etapa{saidas::baseSaidas(), notas, [&s](const LinhaLog& l) { s.exibeLog(l.texto, l.cor); }};
    ExecutaEtapasFaturamento(etapasFaturamentoNFe().aposReenvioEmail, etapa);
}

ResultadoImpressao imprimeFacade(const AmbienteSaidas& a, SaidasEdoc& s, const QString& impressora,
                                 const QString& nomeInstalacao) {
    a.habilitaBotoes(false);
    const auto religa = qScopeGuard([&] { a.habilitaBotoes(true); });
    // Runs before the selection check, so it happens even when nothing is selected.
    core::LimpaClausulaIn(5);
    if (a.seleciona().isEmpty()) {
        a.avisa(trFac(QT_TRANSLATE_NOOP("brexa::edocs::FacadesSaidas", "Nenhum Documento Selecionado para ser Impresso!")),
                false);
        // A default result; the empty-selection warning is the only message shown.
        return {};
    }
    QList<NotaImpressao> notas;
    for (const LinhaSaida& l : leSelecao())
        notas << l.nota;
    ResultadoImpressao r;
    try {
        s.ConfiguraUnidadeTributada(nomeInstalacao);
        r = s.ImprimeNFe(notas, impressora, QDateTime::currentDateTime());
    } catch (const std::exception& e) {
        // Reported, never swallowed: the clerk learns why nothing was printed.
        s.exibeLog(TextoErro(e), CorLog::Vermelho);
        // Builds a warning (informacao false) and then replaces its text with the error, so the
        // final avisa shows the failure as a warning.
        r.mensagem = MensagemFimImpressao(false, QString());
        r.mensagem.texto = TextoErro(e);
    }
    // Runs on success and failure alike, showing the run's closing message with its own kind.
    a.avisa(r.mensagem.texto, r.mensagem.informacao);
    return r;
}

} // namespace brexa::edocs
