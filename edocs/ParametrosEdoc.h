#pragma once
// The e-document manager's settings of a company (one row of BREXA_NFE.PARAMETROS with the
// company's tax number and town), the statements that read them, and what is made of them: the
// base address and the one cookie line of every request.
#include <QString>
#include <QVariant>

namespace brexa::edocs {

struct ParametrosEdoc {
    QVariant codigo_empresa;
    // Address and credentials of the manager; a null column is an empty text here.
    QString edoc_host;
    QString edoc_porta;
    QString edoc_grupo;
    QString edoc_usuario;
    QString edoc_senha;
    QString edoc_delimitador;
    QString cnpj;
    // The document manager's other settings (empty or 0 on the correction letters' road).
    QString edoc_serie_scan;
    QString edoc_motivos_contingencia;
    QString impressoras_edoc;
    QString versao_cte_modal;
    QString svc;
    int qtd_dias_notificacao = 50;
    QString cidade;
    int enviar_email_boleto = 0;
    int identificacao_ambiente_nfe = 2;
    double id_csrt_resp_tecnico = 0;
    int envia_hash_resp_tecnico = 0;
    int ativa_controle_epec = 0;
    int controle_epec_intervalo = 0;
};

// The document manager's settings query (`Q_Parametros`, parameter :codigo_empresa).
QString SqlParametrosEdoc();
// The correction letters' own settings query (parameter :codigo_empresa).
QString SqlParametrosCookieCCe();

// The company's row of either query; a company without a settings row raises a Configuracao
// error ("Atenção! Parâmetros do eDoc não cadastrados para a empresa N!").
ParametrosEdoc LeParametrosEdoc(const QVariant& codigoEmpresa);
ParametrosEdoc LeParametrosCCe(const QVariant& codigoEmpresa);

// Checks the settings in the manager's order (host, port, group, user, password, delimiter: the
// first missing one raises its "Atenção! ... não configurado!" message), then that the host
// is a plain host name (an "https://" before it asks for a verified TLS connection), the port a
// number from 1 to 65535 and that no cookie value holds a character that would end or add a
// cookie field (";", "&", "=", a line break or another control character). Raises Configuracao
// errors that never repeat the password.
void ValidaParametrosEdoc(const ParametrosEdoc& p, const QString& cnpj);

// "http://" (or "https://" when the host says so) + host + ":" + port, no trailing slash.
QString MontaServerURL(const ParametrosEdoc& p);
// The value of the Cookie header: "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + group +
// "&usuario=" + user + "&senha=" + password + ";" (values as stored: the manager does not
// decode them, so they are checked, not encoded).
QByteArray MontaCookie(const ParametrosEdoc& p, const QString& cnpj);

} // namespace brexa::edocs
