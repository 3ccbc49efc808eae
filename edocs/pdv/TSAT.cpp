/*
 * Drives one coupon through its station's SAT service. The constructor reads the coupon's station,
 * company parameters and customer address, checks them with ValidaConfiguracaoSAT, and configures
 * the client from the station's IP and port plus the installation's cookie values. enviarCFESat
 * builds the CF-e text, posts it, stores the text on the coupon and then always ends in
 * ConsultarCFeSAT, which writes the service's answer to the coupon row through AtualizaCupom.
 * CancelarCFESAT only posts the key and reads the answer. Every call splits the service's answers
 * with the delimiter read in the constructor.
 */
#include "TSAT.h"

#include "CodificaURL.h"
#include "TX2PDV.h"

#include "DataModule_Library.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"
#include "db/wallclock.h"

#include <QCoreApplication>

namespace brexa::edocs::pdv {

namespace {
// Every message in this file is translated under the one TSAT context.
QString trSAT(const char* texto) {
    return QCoreApplication::translate("brexa::edocs::pdv::TSAT", texto);
}
// Installation settings are read as text and trimmed, so a setting holding only spaces counts as
// empty.
QString ajuste(const char* chave) {
    return core::TDataModule_Library::installationSetting(QLatin1String(chave)).toString().trimmed();
}
} // namespace

// The braces fill the struct in member order: cnpj, grupo, usuario, senha.
CookieSAT CookieSAT::DaInstalacao() {
    return {ajuste("SAT/Cnpj"), ajuste("SAT/Grupo"), ajuste("SAT/Usuario"), ajuste("SAT/Senha")};
}

// The id is kept as integer text, because it goes into the consult URL and back into the update's
// parameter; a fractional id loses its fraction, so 12.7 becomes "12".
TSAT::TSAT(db::Database& pdv, double idCupom, const CookieSAT& cookie)
    : m_pdv(pdv), m_idCupom(QString::number(qint64(idCupom))) {
    db::Query q(m_pdv);
    q.setSQL(QStringLiteral(
        "SELECT p.sat_porta, p.sat_ip, p.sat_serie, p.nfce_impressora, p.forma_impressao, p.sat_versao,\n"
        "       p.sat_id_modelo_documento, p.sat_sign_ac, pa.sat_delimitador, pa.cnpj_software_house,\n"
        "       CASE WHEN c.cpf = '00000000000' THEN 0 ELSE 1 END informado_cliente,\n"
        "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE cli.endereco END) cli_end,\n"
        "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.bairro ELSE cli.bairro END) cli_bairro,\n"
        "       initcap(trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.cidade ELSE cli.cidade END)) cli_muni,\n"
        "       trim(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.uf ELSE cli.uf END) cli_uf\n"
        "  FROM brexa_pdv.cupom c\n"
        "  JOIN brexa_pdv.pdv p ON p.sequencial_pdv = c.sequencial_pdv\n"
        "  LEFT JOIN brexa_pdv.parametros pa ON pa.codigo_empresa = c.codigo_empresa\n"
        "  LEFT JOIN brexa_pdv.cliente cli ON cli.id_cliente = c.id_cliente\n"
        "  LEFT JOIN brexa_pdv.propriedade_rural pr ON pr.id_propriedade_rural = c.id_propriedade_rural\n"
        " WHERE c.id_cupom = :id_cupom"));
    q.paramByName(QStringLiteral("id_cupom")).setAsInteger(qint64(idCupom));
    q.open();
    // With no coupon row every value is empty, so the settings reach the check blank and the
    // customer flag reads as not informed.
    auto v = [&](const char* c) { return q.eof() ? QString() : q.fieldByName(QLatin1String(c)).asString(); };
    ConfiguracaoSAT cfg{v("sat_porta"), v("sat_ip"), v("sat_delimitador"), v("cnpj_software_house"), v("sat_versao"),
                        v("sat_id_modelo_documento"), v("sat_sign_ac"), v("informado_cliente") == QLatin1String("1"),
                        v("cli_uf"), v("cli_muni"), v("cli_bairro"), v("cli_end")};
    // Nothing is kept before the check passes, so a refusal leaves no half-configured object.
    if (const auto recusa = ValidaConfiguracaoSAT(cfg)) throw ErroEdoc(*recusa);
    m_delimitador = cfg.delimitador;
    m_serie = v("sat_serie");
    m_formaImpressao = v("forma_impressao");
    m_impressora = v("nfce_impressora");
    ParametrosEdoc p;
    p.edoc_host = cfg.ip;
    p.edoc_porta = cfg.porta;
    p.edoc_grupo = cookie.grupo;
    p.edoc_usuario = cookie.usuario;
    p.edoc_senha = cookie.senha;
    p.edoc_delimitador = cfg.delimitador;
    p.cnpj = cookie.cnpj;
    // Host, port and delimiter come from the station and company rows, while group, user, password
    // and CNPJ come from the cookie.
    m_cliente.configura(p);
}

TRetornoManager TSAT::enviarCFESat(TNFCe& cfe) {
    try {
        // The TX2 lines are written into cfe.NFCe, which the next line joins, URL-encodes and
        // sends as a single form line.
        GerarTX2Sat(m_pdv, cfe, m_formaImpressao, m_impressora);
        FormularioManager f;
        f.adicionaLinha(CodificaURL(TextoTX2(cfe.NFCe)));
        const QString resposta = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfce/envia"), f);
        try {
            // The text is stored on the coupon after the post and before the answer is judged, so
            // even a refused send leaves its TX2 on the row.
            GravarTX2NFCe(m_pdv, cfe);
        } catch (const std::exception& e) {
            throw ErroEdoc(trSAT("Erro ao atualizar o TX2!") + QLatin1Char('\r') + TextoErro(e));
        }
        // Exceptions reported in the answer are raised first; an empty answer comes next, then any
        // status other than the expected one.
        ValidaExcecaoSAT(resposta, m_delimitador);
        if (resposta.isEmpty())
            throw ErroEdoc(trSAT("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        if (LeRetornoEnvio(resposta, m_delimitador).status != QLatin1String("06000"))
            throw ErroEdoc(trSAT("Problema ao Enviar CFe ao SAT: ") + resposta);
        // A send that passes returns the consult's result, so the coupon row is updated within the
        // same call.
        return ConsultarCFeSAT();
    } catch (const std::exception& e) {
        throw ErroEdoc(trSAT("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.") +
                       QLatin1Char('\r') + TextoErro(e));
    }
}

TRetornoManager TSAT::ConsultarCFeSAT() {
    const QString resposta = m_cliente.get(
        QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=") + m_idCupom);
    if (resposta.isEmpty())
        throw ErroEdoc(trSAT("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    if (resposta.contains(QLatin1String("Nenhum registro foi encontrado"), Qt::CaseInsensitive))
        throw TRegistroNaoEncontrado(trSAT("O Cupom Consultado não foi encontrado no SAT."));
    // The not-found text is checked before the exception parse, so that answer raises
    // TRegistroNaoEncontrado and not the parser's error.
    ValidaExcecaoSAT(resposta, m_delimitador);
    const RetornoConsultaSAT c = LeRetornoConsulta(resposta, m_delimitador, m_idCupom);
    TRetornoManager r;
    r.id_documento = m_idCupom.toDouble();
    // The result is filled from the parsed answer before the row is written, so AtualizaCupom
    // receives the final situation.
    ResultadoConsultaSAT(c, r);
    AtualizaCupom(r, c);
    return r;
}

void TSAT::AtualizaCupom(const TRetornoManager& r, const RetornoConsultaSAT& c) {
    try {
        db::Query u(m_pdv);
        // Only a situation that differs changes the row: an empty one matches none.
        u.setSQL(QStringLiteral(
            "UPDATE brexa_pdv.cupom SET situacao = :SITUACAO, chave_acesso = :CHAVE, numero_documento = :NUMERO,\n"
            "       serie_nfe = :SERIE,\n"
            "       data_autorizacao = CASE WHEN :SITUACAO = 'A' THEN coalesce(data_autorizacao, CAST(:DATA AS timestamp))\n"
            "                               ELSE data_autorizacao END\n"
            " WHERE id_cupom = :ID_CUPOM AND coalesce(situacao, ' ') <> :SITUACAO"));
        u.paramByName(QStringLiteral("SITUACAO")).setAsString(r.situacao);
        u.paramByName(QStringLiteral("CHAVE")).setAsString(c.chave);
        u.paramByName(QStringLiteral("NUMERO")).setAsString(c.numeroCupom);
        u.paramByName(QStringLiteral("SERIE")).setAsString(m_serie);
        // Dates are parsed as dd/MM/yyyy and times as HH:mm:ss. A missing time means midnight of
        // the emission day.
        const QDate dia = QDate::fromString(c.dataEmissao, QStringLiteral("dd/MM/yyyy"));
        const QTime hora = c.horaEmissao.isEmpty() ? QTime(0, 0) : QTime::fromString(c.horaEmissao, QStringLiteral("HH:mm:ss"));
        u.paramByName(QStringLiteral("DATA")).setAsWallClock(db::WallClock(dia, hora));
        u.paramByName(QStringLiteral("ID_CUPOM")).setAsInteger(m_idCupom.toLongLong());
        u.execSQL();
    } catch (const std::exception& e) {
        throw ErroEdoc(trSAT("Falha ao atualizar o cupom! ") + TextoErro(e));
    }
}

TRetornoManager TSAT::CancelarCFESAT(const QString& chave) {
    FormularioManager f;
    // The key goes as a single URL-encoded chavenota= line.
    f.adicionaLinha(CodificaURL(QStringLiteral("chavenota=") + chave));
    const QString resposta = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), f);
    ValidaExcecaoSAT(resposta, m_delimitador);
    // Exceptions in the answer are raised before the cancellation result is read.
    return ResultadoCancelamentoSAT(LeRetornoCancelamento(resposta, m_delimitador));
}

} // namespace brexa::edocs::pdv
