/*
 * Queues carrier e-mail notifications for a billing's authorised invoices.
 * EnviarEmailTransportadora loads the selected authorised ids into clause list 15. It then runs
 * one query that gathers the authorised invoices of every romaneio touched and passes those rows
 * to DivideEmailsRomaneio. For each e-mail it yields, the function reads the carrier's text
 * template and addresses and inserts one notificacao row per address. RegistraEmailTransportadora
 * hooks this into the billing steps, guarded by a visibility callback. The clause list is shared
 * state with the query, so it must be filled before the query opens.
 */
#include "EmailTransportadora.h"

#include "ErroEdoc.h"
#include "RetornoMDFe.h"

#include "U_BREXA.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

#include <QCoreApplication>

namespace brexa::edocs {

namespace {

QString trTransp(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::EmailTransportadora", texto);
}

// The authorised invoices of every romaneio that holds a ticked authorised invoice, for carriers
// that take e-mail; each with its own company.
const char* kSqlTransportadora =
    "SELECT r.sequencial_romaneio, t.sequencial_transportadora, t.id_auto_texto, r.placa_veiculo,\n"
    "       coalesce(t.razao_social, e.nome) razao_social, s.sequencial_pedido, s.nota_saida,\n"
    "       n.data_emissao, n.chave_acesso, CAST(n.peso_bruto AS varchar) peso_bruto,\n"
    "       CAST(n.valor_total AS varchar) valor_total, n.id_nota_fiscal, n.codigo_empresa\n"
    "  FROM brexa_ven.romaneio r\n"
    "  JOIN brexa_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora\n"
    "  LEFT JOIN brexa_ven.entidade e ON e.id_entidade = t.id_entidade\n"
    "  JOIN brexa_mat.nota_saida s ON s.sequencial_romaneio = r.sequencial_romaneio\n"
    "  JOIN brexa_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal\n"
    " WHERE t.enviar_email_transportadora = 1 AND n.situacao = 'A'\n"
    "   AND r.sequencial_romaneio IN (SELECT s2.sequencial_romaneio FROM brexa_mat.nota_saida s2\n"
    "         WHERE s2.id_nota_fiscal IN (SELECT c.numero FROM brexa.clausula_in c WHERE c.chave = 15))\n"
    " ORDER BY r.sequencial_romaneio DESC, s.nota_saida, n.id_nota_fiscal";

} // namespace

void EnviarEmailTransportadora(db::Database& d, const QList<NotaSelecionada>& selecao,
                               const std::function<void(const LinhaLog&)>& log) {
    const auto linha = [&](const QString& t) {
        if (log) log({t, CorLog::Preto});
    };
    // Clause 15 is cleared first so that ids from an earlier run do not widen the subquery. The
    // subquery picks every romaneio holding a ticked id. The outer filter then takes every
    // authorised invoice of those romaneios, ticked or not.
    core::LimpaClausulaIn(15);
    for (const NotaSelecionada& n : selecao)
        if (n.situacao == QLatin1String("A")) core::InsereClausulaIn(15, double(n.id_nota_fiscal));
    db::Query q(d);
    q.setSQL(QString::fromLatin1(kSqlTransportadora));
    q.open();
    // When no authorised invoice was selected, the subquery matches nothing. The function then
    // returns before writing either the start or the end log line.
    if (q.eof()) return;
    QList<NotaRomaneioTransportadora> notas;
    // Reads go by column position in the SELECT list, so reordering the statement means
    // renumbering these reads. Rows arrive by romaneio, newest first, then by invoice.
    for (q.first(); !q.eof(); q.next()) {
        NotaRomaneioTransportadora n;
        n.romaneio = q.field(0).asInteger();
        n.transportadora = q.field(1).asInteger();
        n.idAutoTexto = q.field(2).asInteger();
        n.placa = q.field(3).asString();
        n.razaoSocialTransportadora = q.field(4).asString();
        n.pedido = q.field(5).asString();
        n.nota = q.field(6).asString();
        n.dataEmissao = q.field(7).asDateTime().date();
        n.chaveAcesso = q.field(8).asString();
        n.pesoBruto = q.field(9).asString();
        n.valorTotal = q.field(10).asString();
        n.idNotaFiscal = q.field(11).asInteger();
        n.codigoEmpresa = int(q.field(12).asInteger());
        notas << n;
    }
    q.close();
    linha(trTransp(QT_TRANSLATE_NOOP("brexa::edocs::EmailTransportadora", "Enviando e-mail para Transportadora ...")));
    // Each e-mail from DivideEmailsRomaneio carries its own carrier, template id, company, invoice
    // id and invoice list, which the steps below read.
    for (const EmailRomaneio& e : DivideEmailsRomaneio(notas)) {
        db::Query modelo(d);
        modelo.setSQL(QStringLiteral("SELECT assunto, mensagem, id_processo_notificacao FROM brexa.auto_texto "
                                     "WHERE id_auto_texto = :id"));
        modelo.paramByName(QStringLiteral("id")).setAsInteger(e.idAutoTexto);
        modelo.open();
        const QString transportadora = QString::number(e.transportadora);
        // A missing template logs a line and skips only this e-mail; the loop goes on with the
        // next one.
        if (modelo.eof()) {
            linha(trTransp(QT_TRANSLATE_NOOP("brexa::edocs::EmailTransportadora",
                                             "Texto de E-mail da Transportadora (%1) não configurado!"))
                      .arg(transportadora));
            continue;
        }
        db::Query enderecos(d);
        // The sender is the billing address of the e-mail's company, not of the carrier, so each
        // row pairs one carrier address with that sender. Blank carrier addresses are filtered out
        // in the statement.
        enderecos.setSQL(QStringLiteral(
            "SELECT ee.email destino, emp.mail_faturamento_saida remetente, emp.razao_social\n"
            "  FROM brexa_ven.transportadora t JOIN brexa_ven.entidade_email ee ON ee.id_entidade = t.id_entidade\n"
            "  JOIN brexa_fis.empresa emp ON emp.codigo_empresa = :empresa\n"
            " WHERE t.sequencial_transportadora = :transportadora AND trim(ee.email) <> ''\n"
            " ORDER BY ee.id_entidade_email"));
        enderecos.paramByName(QStringLiteral("empresa")).setAsInteger(e.codigoEmpresa);
        enderecos.paramByName(QStringLiteral("transportadora")).setAsInteger(e.transportadora);
        enderecos.open();
        if (enderecos.eof()) {
            linha(trTransp(QT_TRANSLATE_NOOP("brexa::edocs::EmailTransportadora",
                                             "Nenhum e-mail da Transportadora (%1) configurado!"))
                      .arg(transportadora));
            continue;
        }
        bool algum = false;
        for (enderecos.first(); !enderecos.eof(); enderecos.next()) {
            const QString empresa = enderecos.field(2).asString();
            // The subject is filled with no invoice list (std::nullopt), while the body gets
            // e.listaNotas. The company name comes from the current address row.
            const QString assunto = AplicaModeloEmailRomaneio(modelo.field(0).asString(), e, empresa, std::nullopt);
            const QString mensagem = AplicaModeloEmailRomaneio(modelo.field(1).asString(), e, empresa, e.listaNotas);
            try {
                // Each address is inserted on its own. A failure is caught and logged with a
                // generic text, and the next address is still tried. Rows go in with enviado = 0
                // for the notification service to send, and chave holds the e-mail's invoice id as
                // text.
                ExecutaGravando(d,
                                QStringLiteral(
                                    "INSERT INTO brexa.notificacao (id_notificacao, id_processo_notificacao, data_criacao,\n"
                                    "  usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela,\n"
                                    "  chave, codigo_empresa)\n"
                                    "VALUES (nextval('brexa.sq_notificacao'), :processo, brexa.sysdate(), TRIM(USER), 'E',\n"
                                    "  :remetente, :destino, :assunto, :mensagem, 0, 'BREXA_NFE.NOTA_FISCAL', :chave, :empresa)"),
                                [&](db::Query& ins) {
                                    ins.paramByName(QStringLiteral("processo")).setAsInteger(modelo.field(2).asInteger());
                                    ins.paramByName(QStringLiteral("remetente")).setAsString(enderecos.field(1).asString());
                                    ins.paramByName(QStringLiteral("destino")).setAsString(enderecos.field(0).asString());
                                    ins.paramByName(QStringLiteral("assunto")).setAsString(assunto);
                                    ins.paramByName(QStringLiteral("mensagem")).setAsMemo(mensagem);
                                    ins.paramByName(QStringLiteral("chave")).setAsString(QString::number(e.idNotaFiscal));
                                    ins.paramByName(QStringLiteral("empresa")).setAsInteger(e.codigoEmpresa);
                                });
                // This is set after any single successful insert, so the "sent" line appears even
                // when some addresses failed.
                algum = true;
            } catch (const std::exception&) {
                linha(trTransp(QT_TRANSLATE_NOOP("brexa::edocs::EmailTransportadora",
                                                 "Erro ao enviar email. Verifique os dados do Remetente e/ou "
                                                 "Destinatário")));
            }
        }
        if (algum)
            linha(trTransp(QT_TRANSLATE_NOOP("brexa::edocs::EmailTransportadora",
                                             "E-mail do Romaneio (%1) enviado para Transportadora (%2)."))
                      .arg(QString::number(e.romaneio), transportadora));
    }
    linha(trTransp(QT_TRANSLATE_NOOP("brexa::edocs::EmailTransportadora", "Envio de email para Transportadora finalizado.")));
}

// The statics keep one registration across calls. Each call replaces the visibility callback, but
// the step is added to the two lists only the first time, so a second call does not queue the
// e-mails twice.
void RegistraEmailTransportadora(std::function<bool()> romaneioVisivel) {
    static bool registrada = false;
    static std::function<bool()> visivel;
    visivel = std::move(romaneioVisivel);
    if (registrada) return;
    registrada = true;
    const PassoFaturamento passo = [](EtapaFaturamento& etapa) {
        // The lambda captures nothing and reads the static callback when it runs, so the latest
        // registered callback decides. An empty callback lets the step always run.
        if (visivel && !visivel()) return;
        EnviarEmailTransportadora(etapa.db, etapa.notas, etapa.log);
    };
    etapasFaturamentoNFe().aposEnvio << passo;
    etapasFaturamentoNFe().aposReenvioEmail << passo;
}

} // namespace brexa::edocs
