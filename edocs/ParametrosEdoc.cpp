/*
 * Reads a company's e-document manager settings, validates them and builds from them the server
 * address and the cookie. LeParametrosEdoc and LeParametrosCCe open their statement through
 * abreParametros, which raises a Configuracao error when the company has no row. They then copy
 * columns by name through texto and inteiro, which tolerate absent columns. ValidaParametrosEdoc
 * is meant to run before MontaServerURL and MontaCookie, which join the stored values unchanged.
 * separaEsquema serves both the validation and MontaServerURL, so both see the same host.
 */
#include "ParametrosEdoc.h"

#include "RetornoManager.h"

#include "db/query.h"

#include <QObject>
#include <QRegularExpression>

namespace brexa::edocs {

namespace {

[[noreturn]] void erroConfiguracao(const QString& mensagem) {
    throw ErroManagerEdoc(ErroManagerEdoc::Tipo::Configuracao, mensagem);
}

// Looking a column up by name lets one reader serve both statements. A column the statement lacks
// gives an empty text instead of raising, as with the scan series on the correction letters'
// query.
QString texto(const db::Query& q, const char* campo) {
    const db::Field* f = q.findField(QString::fromLatin1(campo));
    return f ? f->asString() : QString();
}

// A null or missing column gives padrao; for example, an absent qtd_dias_notificacao with padrao
// 50 yields 50.
int inteiro(const db::Query& q, const char* campo, int padrao) {
    const db::Field* f = q.findField(QString::fromLatin1(campo));
    return f && !f->isNull() ? int(f->asInteger()) : padrao;
}

db::Query& abreParametros(db::Query& q, const QString& sql, const QVariant& codigoEmpresa) {
    q.setSQL(sql);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    q.open();
    // An empty result after open is the case of a company with no settings row. The message
    // carries the company code as text.
    if (q.isEmpty())
        erroConfiguracao(QObject::tr("Atenção! Parâmetros do eDoc não cadastrados para a empresa %1!")
                             .arg(codigoEmpresa.toString()));
    return q;
}

// The columns both settings queries read: the manager's address, credentials and delimiter.
ParametrosEdoc leConexao(const db::Query& q, const QVariant& codigoEmpresa) {
    ParametrosEdoc p;
    p.codigo_empresa = codigoEmpresa;
    p.edoc_host = texto(q, "edoc_host");
    p.edoc_porta = texto(q, "edoc_porta");
    p.edoc_grupo = texto(q, "edoc_grupo");
    p.edoc_usuario = texto(q, "edoc_usuario");
    p.edoc_senha = texto(q, "edoc_senha");
    p.edoc_delimitador = texto(q, "edoc_delimitador");
    p.cnpj = texto(q, "cnpj");
    return p;
}

// Host: "https://" asks for TLS; "http://" is the plain default.
struct Endereco {
    QString esquema;
    QString host;
};

Endereco separaEsquema(const QString& hostConfigurado) {
    const QString h = hostConfigurado.trimmed();
    if (h.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return {QStringLiteral("https"), h.mid(8)};
    if (h.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return {QStringLiteral("http"), h.mid(7)};
    return {QStringLiteral("http"), h};
}

// A value that would end the cookie, add a field to it or split the header line.
bool valorCookieInvalido(const QString& v) {
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        // DEL and characters below 0x20 count as well, so a tab or line break in the password is
        // refused.
        if (u == u';' || u == u'&' || u == u'=' || u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

} // namespace

// The nvl calls put defaults in the statement itself (50 days, environment 2, zeros), and svc is
// "SVC-AN" for the listed states and "SVC-RS" otherwise.
QString SqlParametrosEdoc() {
    return QStringLiteral(
        "select p.edoc_host, CAST(p.edoc_porta AS varchar(10)) edoc_porta, p.edoc_grupo, p.edoc_usuario,\n"
        "       p.edoc_senha, p.edoc_delimitador, BREXA.so_numero(e.cgc) cnpj, p.edoc_serie_scan,\n"
        "       p.edoc_motivos_contingencia, p.impressoras_edoc, p.versao_cte_modal,\n"
        "       CASE WHEN e.uf IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS',\n"
        "                          'SC', 'SE', 'SP', 'TO') THEN 'SVC-AN' ELSE 'SVC-RS' END svc,\n"
        "       nvl(p.qtd_dias_notificacao, 50) qtd_dias_notificacao, e.cidade,\n"
        "       nvl(pf.enviar_email_boleto, 0) enviar_email_boleto, p.codigo_empresa,\n"
        "       nvl(p.identificacao_ambiente_nfe, 2) identificacao_ambiente_nfe,\n"
        "       nvl(p.id_csrt_resp_tecnico, 0) id_csrt_resp_tecnico,\n"
        "       nvl(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,\n"
        "       nvl(p.ativa_controle_epec, 0) ativa_controle_epec,\n"
        "       nvl(p.controle_epec_intervalo, 0) controle_epec_intervalo\n"
        "  from BREXA_NFE.PARAMETROS p\n"
        "  join BREXA_FIS.EMPRESA e on e.codigo_empresa = p.codigo_empresa\n"
        "  left join BREXA_FIN.PARAMETROS pf on pf.codigo_empresa = p.codigo_empresa\n"
        " where p.codigo_empresa = :codigo_empresa");
}

// This statement uses the same connection column names as SqlParametrosEdoc, so leConexao can read
// the row of either one.
QString SqlParametrosCookieCCe() {
    return QStringLiteral("select to_char(brexa.sysdate(), 'YY') ano, p.edoc_usuario, p.edoc_host,\n"
                          "       CAST(p.edoc_porta AS varchar(10)) edoc_porta, p.edoc_grupo, p.edoc_senha,\n"
                          "       p.edoc_delimitador, BREXA.so_numero(e.cgc) cnpj\n"
                          "  from BREXA_NFE.PARAMETROS p\n"
                          "  join BREXA_FIS.EMPRESA e on e.codigo_empresa = p.codigo_empresa\n"
                          " where p.codigo_empresa = :codigo_empresa");
}

ParametrosEdoc LeParametrosEdoc(const QVariant& codigoEmpresa) {
    db::Query q;
    abreParametros(q, SqlParametrosEdoc(), codigoEmpresa);
    // The company code is taken back from the row here, while LeParametrosCCe keeps the value it
    // was given.
    ParametrosEdoc p = leConexao(q, q.fieldByName(QStringLiteral("codigo_empresa")).value());
    p.edoc_serie_scan = texto(q, "edoc_serie_scan");
    p.edoc_motivos_contingencia = texto(q, "edoc_motivos_contingencia");
    p.impressoras_edoc = texto(q, "impressoras_edoc");
    p.versao_cte_modal = texto(q, "versao_cte_modal");
    p.svc = texto(q, "svc");
    p.qtd_dias_notificacao = inteiro(q, "qtd_dias_notificacao", 50);
    p.cidade = texto(q, "cidade");
    p.enviar_email_boleto = inteiro(q, "enviar_email_boleto", 0);
    p.identificacao_ambiente_nfe = inteiro(q, "identificacao_ambiente_nfe", 2);
    // This read goes through fieldByName, not through the tolerant helpers, so the column must
    // exist; nvl in the statement makes a null into 0.
    p.id_csrt_resp_tecnico = q.fieldByName(QStringLiteral("id_csrt_resp_tecnico")).asFloat();
    p.envia_hash_resp_tecnico = inteiro(q, "envia_hash_resp_tecnico", 0);
    p.ativa_controle_epec = inteiro(q, "ativa_controle_epec", 0);
    p.controle_epec_intervalo = inteiro(q, "controle_epec_intervalo", 0);
    return p;
}

ParametrosEdoc LeParametrosCCe(const QVariant& codigoEmpresa) {
    db::Query q;
    abreParametros(q, SqlParametrosCookieCCe(), codigoEmpresa);
    return leConexao(q, codigoEmpresa);
}

void ValidaParametrosEdoc(const ParametrosEdoc& p, const QString& cnpj) {
    if (p.edoc_host.isEmpty()) erroConfiguracao(QObject::tr("Atenção! Host não configurado!"));
    if (p.edoc_porta.isEmpty()) erroConfiguracao(QObject::tr("Atenção! Porta não configurada!"));
    if (p.edoc_grupo.isEmpty()) erroConfiguracao(QObject::tr("Atenção! Grupo não configurado!"));
    if (p.edoc_usuario.isEmpty()) erroConfiguracao(QObject::tr("Atenção! Usuario não configurado!"));
    if (p.edoc_senha.isEmpty()) erroConfiguracao(QObject::tr("Atenção! Senha não configurada!"));
    if (p.edoc_delimitador.isEmpty()) erroConfiguracao(QObject::tr("Atenção! Delimitador não configurado!"));

    // Only a host name or address: anything else would move the requests, and the password in
    // their cookie, to another address than the one configured.
    static const QRegularExpression hostValido(
        QStringLiteral(R"(\A(?:[A-Za-z0-9](?:[A-Za-z0-9_.-]*[A-Za-z0-9])?|\[[0-9A-Fa-f:.]+\])\z)"));
    // The host must start and end with a letter or digit, with only letters, digits, "_", "." or
    // "-" inside, or be an address in brackets. So "[::1]" passes, while "edoc:8080" or "edoc/x"
    // fail, because ":" and "/" are refused outside brackets.
    if (!hostValido.match(separaEsquema(p.edoc_host).host).hasMatch())
        erroConfiguracao(QObject::tr("Atenção! Host do Manager eDoc inválido: %1").arg(p.edoc_host));
    bool ok = false;
    // The port is trimmed first, so " 8080 " passes, while "0", "70000" and "80a" are refused.
    const int porta = p.edoc_porta.trimmed().toInt(&ok);
    if (!ok || porta < 1 || porta > 65535)
        erroConfiguracao(QObject::tr("Atenção! Porta do Manager eDoc inválida: %1").arg(p.edoc_porta));

    // The manager reads the cookie's values as they come: a character that ends or adds a field
    // cannot be sent encoded, so it is refused. The value itself is never repeated.
    const struct {
        const QString& valor;
        const char* nome;
    } campos[] = {{cnpj, QT_TRANSLATE_NOOP("QObject", "o CNPJ")},
                  {p.edoc_grupo, QT_TRANSLATE_NOOP("QObject", "o grupo")},
                  {p.edoc_usuario, QT_TRANSLATE_NOOP("QObject", "o usuário")},
                  {p.edoc_senha, QT_TRANSLATE_NOOP("QObject", "a senha")}};
    // campos holds references, not copies. The error names the field by its label, translated when
    // raised, and never quotes the value, so a bad password is not shown.
    for (const auto& c : campos) {
        if (valorCookieInvalido(c.valor))
            erroConfiguracao(QObject::tr("Atenção! Nos parâmetros do eDoc, %1 contém um caractere que não "
                                         "pode ser enviado ao Manager eDoc (\";\", \"&\", \"=\", quebra de "
                                         "linha ou caractere de controle). Corrija o cadastro.")
                                 .arg(QObject::tr(c.nome)));
    }
}

QString MontaServerURL(const ParametrosEdoc& p) {
    const Endereco e = separaEsquema(p.edoc_host);
    return e.esquema + QStringLiteral("://") + e.host + QLatin1Char(':') + p.edoc_porta.trimmed();
}

QByteArray MontaCookie(const ParametrosEdoc& p, const QString& cnpj) {
    // The cnpj used is the argument, not p.cnpj. cnpj "1", group "g", user "u" and password "s"
    // give "ManagerAPIWeb=cnpj=1&grupo=g&usuario=u&senha=s;".
    return (QStringLiteral("ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=") + p.edoc_grupo +
            QStringLiteral("&usuario=") + p.edoc_usuario + QStringLiteral("&senha=") + p.edoc_senha +
            QLatin1Char(';'))
        .toUtf8();
}

} // namespace brexa::edocs
