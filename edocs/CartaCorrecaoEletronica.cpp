/*
 * Builds the SQL and the Manager eDoc forms for an NF-e correction letter (CCe) and runs its whole
 * cycle. enviarCCE checks the text size, takes the next event number and asks the manager whether
 * the NF-e is authorised. It then posts the cleaned text and reads the answer in
 * validaRetornoEnvio. registraCarta records the letter with its protocol in one transaction, and
 * EnviarXMLCCeDestinatario mails the XML to each billing address. m_situacao, m_protocolo,
 * m_idEvento and m_cStatEnvio carry state between these steps. The optional m_tela callbacks
 * update the screen, and the print routines fetch a PDF or ask the manager to print.
 */
#include "CartaCorrecaoEletronica.h"

#include "CodificaURL.h"
#include "RetornoManager.h"

#include "U_BREXA.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"

#include <QDir>
#include <QObject>
#include <QRegularExpression>

#include <optional>

namespace brexa::edocs {

namespace {

// Column list shared by SqlNFeCCe and SqlCartasCCe, so both give the note's fields under the same
// names; the alias codigo_entidade is what procuraNotaCCe and the email query read.
const QString kColunasNota = QStringLiteral(
    "n.id_nota_fiscal, n.especie, n.serie, n.numero_documento, n.chave_acesso, n.data_emissao,\n"
    "       n.data_saida_entrada, n.id_entidade_dest codigo_entidade, n.cnpj_cpf_dest, n.nome_dest,\n"
    "       n.valor_total, n.situacao, n.codigo_empresa, n.tipo_documento, uf.uf, uf.codigo_orgao_sefaz,\n"
    "       uf.fuso_horario, n.sequencial_transportadora, e.mail_faturamento_saida, e.smtp, e.porta,\n"
    "       e.utiliza_autenticacao_servidor, e.possui_conexao_segura_ssl, e.possui_conexao_segura_tls,\n"
    "       BREXA.so_numero(e.cgc) cnpj_emitente_nfe, e.razao_social");
// Inner joins: a note whose state or company has no matching row yields no row at all, so
// procuraNotaCCe reports it as absent.
const QString kOrigemNota =
    QStringLiteral("  from BREXA_NFE.NOTA_FISCAL n\n"
                   "  join BREXA_MAT.ESTADO uf on n.uf = uf.codigo_orgao_sefaz\n"
                   "  join BREXA_FIS.EMPRESA e on e.codigo_empresa = n.codigo_empresa\n");

// The path ends at "ChaveNota=", so the caller appends the checked key directly after it.
const QString kCaminhoImprime = QStringLiteral("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=");

// Log lines hold at most this much of an answer: the whole of a hostile one would flood the log.
constexpr qsizetype kMaiorLinhaLog = 4000;

class ErroCCe : public std::runtime_error {
public:
    // The QString keeps the message with its accents for mensagemDe; what() holds the same text
    // converted to std::string.
    explicit ErroCCe(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The casts are tried from the most specific type to the least; any other exception falls back to
// what(), read as UTF-8.
QString mensagemDe(const std::exception& e) {
    if (const auto* m = dynamic_cast<const ErroManagerEdoc*>(&e)) return m->mensagem();
    if (const auto* c = dynamic_cast<const ErroCCe*>(&e)) return c->mensagem();
    if (const auto* d = dynamic_cast<const db::DatabaseError*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

QString linhaLog(const QString& texto) {
    // A 4,500-character answer is logged as its first 4,000 characters plus "…".
    return texto.size() > kMaiorLinhaLog ? texto.left(kMaiorLinhaLog) + QStringLiteral("…") : texto;
}

// Values from the database that go unencoded into a URL, a file name or a form body must have
// the shape the manager expects; anything else would change the request.
QString chaveValida(const QString& chave) {
    // \A and \z anchor the whole string, so 43 digits, 45 digits or a trailing newline all fail.
    static const QRegularExpression re(QStringLiteral(R"(\A[0-9]{44}\z)"));
    if (!re.match(chave).hasMatch())
        throw ErroCCe(QObject::tr("A chave de acesso da NF-e é inválida: \"%1\".").arg(chave.left(60)));
    return chave;
}

// The key must be 44 digits and the organ code one or two digits, such as "35". The time zone may
// be empty; otherwise it must look like "-03:00".
void confereCampos(const DadosEnvioCCe& d) {
    chaveValida(d.chaveAcesso);
    static const QRegularExpression orgao(QStringLiteral(R"(\A[0-9]{1,2}\z)"));
    if (!orgao.match(d.orgao).hasMatch())
        throw ErroCCe(
            QObject::tr("O código do órgão da SEFAZ do estado da NF-e é inválido: \"%1\".").arg(d.orgao));
    static const QRegularExpression fuso(QStringLiteral(R"(\A[+-][0-9]{2}:[0-9]{2}\z)"));
    if (!d.fuso.isEmpty() && !fuso.match(d.fuso).hasMatch())
        throw ErroCCe(QObject::tr("O fuso horário do estado da NF-e é inválido: \"%1\".").arg(d.fuso));
}

// The server's clock as text, read as the server writes it: a local date-time of a day when the
// clocks moved would be shifted by a conversion.
QString horaServidor() {
    db::Query q;
    // The time is formatted on the server as "YYYY-MM-DD HH24:MI:SS" and returned as that text,
    // with no conversion on this side.
    q.setSQL(QStringLiteral("select to_char(brexa.sysdate(), 'YYYY-MM-DD HH24:MI:SS') agora from dual"));
    q.open();
    return q.fieldByName(QStringLiteral("agora")).asString();
}

// The most characters the letter's stored text column takes, as the database declares it.
int TamanhoMaximoTextoCCe() {
    db::Query q;
    // "where 1 = 0" fetches no rows but still describes the column, so its declared size can be
    // read.
    q.setSQL(QStringLiteral("select texto_correcao from BREXA_NFE.NOTA_FISCAL_CCE where 1 = 0"));
    q.open();
    return q.fieldByName(QStringLiteral("texto_correcao")).size();
}

// A letter is recorded as typed once the authority has it: a text the column cannot hold would be
// authorised and then lost, and its event number handed out again. The column counts characters.
void confereTamanhoTexto(const QString& textoDigitado) {
    const int maximo = TamanhoMaximoTextoCCe();
    // toUcs4 counts code points, so a character outside the BMP counts once: ten such characters
    // have size() 20 but count 10 here.
    const qsizetype tamanho = textoDigitado.toUcs4().size();
    // A size of 0 or less skips the check.
    if (maximo > 0 && tamanho > maximo)
        throw ErroCCe(
            QObject::tr("O texto da correção tem %1 caracteres; o máximo que a CCe pode registrar é "
                        "%2. Encurte o texto e envie novamente.")
                .arg(tamanho)
                .arg(maximo));
}

// Line breaks as the letter memo gave them on the desktop it was written for (CR LF), so a new
// line always becomes the two blanks of the cleaning.
QString quebrasCRLF(QString texto) {
    // The order matters. CR LF first becomes LF so it is not doubled, then any lone CR becomes LF,
    // then every LF becomes CR LF. "a\nb\r\nc\rd" gives "a\r\nb\r\nc\r\nd", which
    // removeCaracteresEnter turns into "a  b  c  d".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return texto;
}

} // namespace

// --- Statements ------------------------------------------------------------------------------

QString SqlNFeCCe() {
    return QStringLiteral("select ") + kColunasNota + QLatin1Char('\n') + kOrigemNota +
           QStringLiteral(" where n.id_nota_fiscal = :id_nota_fiscal");
}

QString SqlCartasCCe() {
    // The left join returns the note's row even when it has no letters, with null letter columns;
    // rows come in event order.
    return QStringLiteral(
               "select c.id_nota_fiscal_cce, c.texto_correcao, c.sequencial_evento, c.data_registro_evento,\n"
               "       c.xml, c.numero_protocolo, c.data_criacao, c.usuario_criacao, c.data_ultimo_email,\n"
               "       c.usuario_ultimo_email,\n"
               "       concat(to_char(c.data_criacao, 'DD/MM/YYYY HH24:MI:SS'), '  ', c.usuario_criacao) "
               "criacao,\n"
               "       concat(to_char(c.data_ultimo_email, 'DD/MM/YYYY HH24:MI:SS'), '  ', "
               "c.usuario_ultimo_email) "
               "email,\n       ") +
           kColunasNota + QLatin1Char('\n') + kOrigemNota +
           QStringLiteral("  left join BREXA_NFE.NOTA_FISCAL_CCE c on c.id_nota_fiscal = n.id_nota_fiscal\n"
                          " where n.id_nota_fiscal = :id_nota_fiscal\n"
                          " order by c.sequencial_evento");
}

QString SqlBuscaEventoCCe() {
    // With no letters yet, nvl gives 0 and the event is 1; with events 1 and 2 recorded, it is 3.
    return QStringLiteral("select nvl(max(sequencial_evento), 0) + 1 evento\n"
                          "  from BREXA_NFE.NOTA_FISCAL_CCE\n"
                          " where id_nota_fiscal = :id_nota_fiscal");
}

QString SqlDadosEmailCCe() {
    // Only billing addresses ('FA') are read; the order fixes which address is the last one
    // EnviarXMLCCeDestinatario reports.
    return QStringLiteral("select id_entidade_email, id_entidade, tipo_mail, email\n"
                          "  from BREXA_VEN.ENTIDADE_EMAIL\n"
                          " where id_entidade = :id_entidade\n"
                          "   and tipo_mail = 'FA'\n"
                          " order by id_entidade_email");
}

QString SqlParametrosImpressaoCCe() {
    // Only what the print form reads: the manager's password stays out of the screen's data.
    return QStringLiteral("select codigo_empresa, impressoras_edoc\n"
                          "  from BREXA_NFE.PARAMETROS\n"
                          " where codigo_empresa = :codigo_empresa");
}

QString SqlUsuarioPreferenciasCCe() {
    // Finds the preferences of the employee whose username matches the session user, ignoring case
    // and surrounding blanks.
    return QStringLiteral("select up.id_usuario_preferencias, up.utiliza_impressao_edoc, up.impressora, "
                          "up.id_entidade\n"
                          "  from BREXA.USUARIO_PREFERENCIAS up\n"
                          "  join BREXA_RH.FUNCIONARIO f on f.id_entidade = up.id_entidade\n"
                          " where upper(trim(f.username)) = upper(trim(session_user))");
}

QString SqlInsereCCe() {
    // timestamp(0) drops fractional seconds from the server time passed as text.
    return QStringLiteral(
        "insert into BREXA_NFE.NOTA_FISCAL_CCE\n"
        "  (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento,\n"
        "   data_registro_evento, xml)\n"
        "values (:id_nota_fiscal_cce, :id_nota_fiscal, :texto_correcao, :sequencial_evento,\n"
        "   CAST(:data_registro_evento AS timestamp(0)), :xml)");
}

QString SqlProtocoloCCe() {
    return QStringLiteral("update BREXA_NFE.NOTA_FISCAL_CCE\n"
                          "   set numero_protocolo = :numero_protocolo\n"
                          " where id_nota_fiscal_cce = :id_nota_fiscal_cce");
}

QString SqlUltimoEmailCCe() {
    return QStringLiteral(
        "update BREXA_NFE.NOTA_FISCAL_CCE\n"
        "   set data_ultimo_email = brexa.sysdate(), usuario_ultimo_email = upper(session_user)\n"
        " where id_nota_fiscal_cce = :id_nota_fiscal_cce");
}

// --- Pure routines ---------------------------------------------------------------------------

QString removeCaracteresEnter(const QString& texto) {
    // Keeps letters and digits of any script (accented ones too), the blank and the listed marks;
    // a CR becomes two blanks, and everything else, LF and tab included, is dropped.
    // "Razão\tSocial ª" gives "RazãoSocial ".
    static const QString marcas = QStringLiteral("<>!@#$%¨&*()_-+={}[]?;:,.|/*\"~^´`");
    QString t = texto;
    // ç and Ç are letters and would pass the test below, so they are replaced first.
    t.replace(QChar(0x00E7), QLatin1Char('c'));
    t.replace(QChar(0x00C7), QLatin1Char('C'));
    QString saida;
    saida.reserve(t.size());
    for (const QChar c : t) {
        // Letters and decimal digits of any script; the ordinal indicators ª and º are not
        // letters for this test.
        const bool alfanumerico = (c.isLetter() || c.isDigit()) && c.unicode() != 0x00AA &&
                                  c.unicode() != 0x00BA && !c.isSurrogate();
        if (alfanumerico || c == QLatin1Char(' ') || marcas.contains(c))
            saida += c;
        else if (c == QLatin1Char('\r'))
            saida += QStringLiteral("  ");
    }
    return saida;
}

// The order matters. "arquivo" is the URL-encoded text of the form as built so far, with the
// correction still raw. Only after that is "correcao" set again to its form-encoded value, and
// "arquivo" is added last, so its value does not take in itself or the re-encoded correction.
FormularioManager MontaFormularioEnvioCCe(const DadosEnvioCCe& d) {
    FormularioManager f;
    f.defineCampo(QStringLiteral("DOCUMENTO"), QStringLiteral("CCE"));
    f.defineCampo(QStringLiteral("chavenota"), d.chaveAcesso);
    f.defineCampo(QStringLiteral("dhEvento"), d.dhEvento);
    f.defineCampo(QStringLiteral("orgao"), d.orgao);
    f.defineCampo(QStringLiteral("SeqEvento"), QString::number(d.seqEvento));
    f.defineCampo(QStringLiteral("correcao"), d.correcao);
    f.defineCampo(QStringLiteral("lote"), QStringLiteral("0"));
    f.defineCampo(QStringLiteral("fuso"), d.fuso);
    const QString arquivo = CodificaURL(f.texto());
    f.defineCampo(QStringLiteral("correcao"), CodificaCampoFormulario(d.correcao));
    f.defineCampo(QStringLiteral("arquivo"), arquivo);
    return f;
}

// Every non-empty value is URL-encoded; the two copy fields are sent empty.
FormularioManager MontaFormularioEmailCCe(const QString& chaveAcesso, const QString& email) {
    FormularioManager f;
    f.defineCampo(QStringLiteral("DOCUMENTO"), CodificaURL(QStringLiteral("CCE")));
    f.defineCampo(QStringLiteral("EmailDestinatario"), CodificaURL(email));
    f.defineCampo(QStringLiteral("ChaveNota"), CodificaURL(chaveAcesso));
    f.defineCampo(QStringLiteral("EmailCCo"), QString());
    f.defineCampo(QStringLiteral("EmailCC"), QString());
    f.defineCampo(QStringLiteral("Assunto"), CodificaURL(QStringLiteral("Envio de Nota Fiscal Eletrônica")));
    f.defineCampo(QStringLiteral("Texto"),
                  CodificaURL(QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica")));
    f.defineCampo(QStringLiteral("AnexaPDF"), CodificaURL(QStringLiteral("1")));
    return FormularioEmUmaLinha(f);
}

// Splits on ';', trims each piece and skips empty ones: "HP1; ;HP2;" gives ["HP1", "HP2"].
ListaImpressorasCCe CarregaImpressoras(const QString& lista, const QString& preferida) {
    ListaImpressorasCCe r;
    QString resto = lista;
    while (!resto.trimmed().isEmpty()) {
        const qsizetype p = resto.indexOf(QLatin1Char(';'));
        const QString peca = (p < 0 ? resto : resto.left(p)).trimmed();
        if (!peca.isEmpty()) r.nomes << peca;
        resto = p < 0 ? QString() : resto.mid(p + 1);
    }
    if (r.nomes.isEmpty()) return r;
    // indexOf gives -1 when the preferred printer is not listed, which max turns into 0.
    r.indice = std::max<qsizetype>(0, r.nomes.indexOf(preferida));
    return r;
}

QString ImpressoraSelecionada(bool utilizaManager, const ListaImpressorasCCe& lista) {
    // Only an index from 1 up to the last entry yields a name: with ["A", "B"], index 1 gives "B"
    // and index 0 gives an empty string, as does leaving the manager unused.
    if (!utilizaManager || lista.indice <= 0 || lista.indice >= lista.nomes.size()) return {};
    return lista.nomes.at(lista.indice);
}

// --- The note --------------------------------------------------------------------------------

namespace {

// The note's row of `Q_NFe`; nothing when there is none.
std::optional<NotaCCe> procuraNotaCCe(const QVariant& idNotaFiscal) {
    db::Query q;
    q.setSQL(SqlNFeCCe());
    q.paramByName(QStringLiteral("id_nota_fiscal")).setValue(idNotaFiscal);
    q.open();
    // No row, from an unknown id or a failed join, gives nullopt rather than an exception.
    if (q.isEmpty()) return std::nullopt;
    NotaCCe n;
    n.id_nota_fiscal = q.fieldByName(QStringLiteral("id_nota_fiscal")).value();
    n.chave_acesso = q.fieldByName(QStringLiteral("chave_acesso")).asString();
    n.codigo_empresa = q.fieldByName(QStringLiteral("codigo_empresa")).value();
    n.codigo_entidade = q.fieldByName(QStringLiteral("codigo_entidade")).value();
    n.codigo_orgao_sefaz = q.fieldByName(QStringLiteral("codigo_orgao_sefaz")).asString();
    n.fuso_horario = q.fieldByName(QStringLiteral("fuso_horario")).asString();
    n.situacao = q.fieldByName(QStringLiteral("situacao")).asString();
    n.tipo_documento = int(q.fieldByName(QStringLiteral("tipo_documento")).asInteger());
    return n;
}

} // namespace

// Throws for a missing note only; the note's situation is not checked here.
NotaCCe LeNotaCCe(const QVariant& idNotaFiscal) {
    std::optional<NotaCCe> n = procuraNotaCCe(idNotaFiscal);
    if (!n) throw ErroCCe(QObject::tr("Nota fiscal %1 não encontrada.").arg(idNotaFiscal.toString()));
    return *n;
}

NotaCCe AbreNotaCCe(const QVariant& idNotaFiscal) {
    // An invoice without an NF-e (id 0) has no note: it is not an authorised one either.
    std::optional<NotaCCe> n = procuraNotaCCe(idNotaFiscal);
    // A missing note and a note whose situation is anything but "A" get the same warning, and
    // Abort ends the caller's action.
    if (!n || n->situacao != QLatin1String("A")) {
        MessageBox(QObject::tr("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"),
                   QObject::tr("Atenção"), MB_OK | MB_ICONWARNING);
        throw Abort();
    }
    return *n;
}

int QuantidadeCCe(const QVariant& idNotaFiscal) {
    db::Query q;
    q.setSQL(QStringLiteral("select count(1) quantidade from BREXA_NFE.NOTA_FISCAL_CCE "
                            "where id_nota_fiscal = :id_nota_fiscal"));
    q.paramByName(QStringLiteral("id_nota_fiscal")).setValue(idNotaFiscal);
    q.open();
    return int(q.fieldByName(QStringLiteral("quantidade")).asInteger());
}

// --- The service -----------------------------------------------------------------------------

CartaCorrecaoEletronica::CartaCorrecaoEletronica(NotaCCe nota, Tela tela)
    : m_nota(std::move(nota)), m_tela(std::move(tela)) {}

void CartaCorrecaoEletronica::exibirLog(const QString& texto, const QColor& cor) const {
    // Every log line passes through linhaLog, and nothing is logged when the screen gave no
    // callback.
    if (m_tela.exibirLog) m_tela.exibirLog(linhaLog(texto), cor);
}

void CartaCorrecaoEletronica::reinicia() {
    m_protocolo.clear();
    m_statusEmail = false;
}

void CartaCorrecaoEletronica::setarParametrosCookie() {
    // A failure leaves the client unconfigured (configura drops the earlier settings first).
    m_cliente.limpaConfiguracao();
    // The parameters are read again for the note's company before every request.
    m_cliente.configura(LeParametrosCCe(m_nota.codigo_empresa));
}

void CartaCorrecaoEletronica::consultarNFeManagerEdoc() {
    setarParametrosCookie();
    const QString retorno = m_cliente.get(
        QStringLiteral(
            "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,"
            "email,dtCancelamento,dtAutorizacao&Filtro=chave=") +
        chaveValida(m_nota.chave_acesso));
    // An exception answer is rejected before its fields are read.
    validaExceptionCCe(retorno, m_cliente.delimitador());
    validaRetornoConsulta(retorno);
}

void CartaCorrecaoEletronica::validaRetornoConsulta(const QString& retorno) {
    LeitorRetorno leitor(retorno, m_cliente.delimitador());
    // The fields come in the order of the Campos list: nprotenvio and chave are skipped, then
    // motivo and situacao are read.
    leitor.pula(2);
    // fim is tested before each read, so an answer with fewer than four fields is caught rather
    // than read as blanks.
    const bool temMotivo = !leitor.fim();
    const QString motivo = leitor.proximo();
    const bool temSituacao = !leitor.fim();
    const QString situacao = leitor.proximo().trimmed();
    if (!temMotivo || !temSituacao)
        throw ErroManagerEdoc(
            ErroManagerEdoc::Tipo::RespostaInvalida,
            QObject::tr("A resposta do Manager eDoc à consulta da NF-e não traz o motivo e a "
                        "situação (delimitador \"%1\"): %2")
                .arg(m_cliente.delimitador(), linhaLog(retorno.left(200))));
    m_motivo = motivo;
    m_situacao = situacao;
    exibirLog(m_motivo);
    // The motive is only logged; clearing it leaves no text from this query for later steps.
    m_motivo.clear();
}

void CartaCorrecaoEletronica::validaRetornoEnvio(const QString& retorno) {
    LeitorRetorno leitor(retorno, m_cliente.delimitador());
    // In a refusal, the second field is skipped and the third becomes m_situacao, which enviarCCE
    // then shows when it refuses to record the letter.
    const QString situacao = leitor.proximo().trimmed();
    if (situacao != QLatin1String("AUTORIZADA")) {
        // A refusal names its code in the third field: an answer of one field is not one.
        if (leitor.fim())
            throw ErroManagerEdoc(ErroManagerEdoc::Tipo::RespostaInvalida,
                                  QObject::tr("A resposta do Manager eDoc ao envio da CCe não tem os campos "
                                              "esperados (delimitador \"%1\"): %2")
                                      .arg(m_cliente.delimitador(), linhaLog(retorno.left(200))));
        leitor.pula(1);
        m_situacao = leitor.proximo();
        exibirLog(leitor.resto(), Qt::red);
        return;
    }
    const QString protocolo = leitor.proximo().trimmed();
    const QString terceiro = leitor.proximo();
    // An authorised letter is recorded with its protocol; an answer without one cannot be.
    static const QRegularExpression protocoloValido(QStringLiteral(R"(\A[0-9]{1,20}\z)"));
    // The protocol must be 1 to 20 digits; anything else throws before m_situacao turns
    // "AUTORIZADA", so no letter is recorded.
    if (!protocoloValido.match(protocolo).hasMatch())
        throw ErroManagerEdoc(ErroManagerEdoc::Tipo::RespostaInvalida,
                              QObject::tr("O Manager eDoc informou a CCe como autorizada sem um número de "
                                          "protocolo válido (\"%1\"). A CCe não foi registrada; consulte o "
                                          "evento no Manager eDoc antes de enviar outra.")
                                  .arg(protocolo.left(40)));
    m_situacao = situacao;
    m_protocolo = protocolo;
    // m_cStatEnvio is kept aside; enviarCCE copies it to m_cStat only once the letter is recorded.
    m_cStatEnvio = terceiro.trimmed();
    exibirLog(terceiro);
    exibirLog(leitor.resto());
}

// The insert and the protocol update share one transaction, so either both rows' values land or
// neither does. The id comes from the sequence inside the same transaction.
QVariant CartaCorrecaoEletronica::registraCarta(const QString& textoDigitado, const QString& dataRegistro) {
    db::Database* banco = db::Database::find(QStringLiteral("Data_Base"));
    if (!banco) throw ErroCCe(QObject::tr("O banco de dados 'Data_Base' não existe"));
    QVariant id;
    try {
        banco->startTransaction();
        // The sequence's value as the whole number it is (a double would round large ids).
        id = banco->nextValue(QStringLiteral("brexa_nfe.sq_nota_fiscal_cce"));
        db::Query insere(*banco);
        insere.setSQL(SqlInsereCCe());
        insere.paramByName(QStringLiteral("id_nota_fiscal_cce")).setValue(id);
        insere.paramByName(QStringLiteral("id_nota_fiscal")).setValue(m_nota.id_nota_fiscal);
        insere.paramByName(QStringLiteral("texto_correcao")).setAsMemo(textoDigitado);
        insere.paramByName(QStringLiteral("sequencial_evento")).setAsInteger(m_idEvento);
        insere.paramByName(QStringLiteral("data_registro_evento")).setAsString(dataRegistro);
        insere.paramByName(QStringLiteral("xml")).setAsMemo(QString());
        insere.execSQL();
        db::Query protocolo(*banco);
        protocolo.setSQL(SqlProtocoloCCe());
        protocolo.paramByName(QStringLiteral("numero_protocolo")).setAsString(m_protocolo);
        protocolo.paramByName(QStringLiteral("id_nota_fiscal_cce")).setValue(id);
        protocolo.execSQL();
        banco->commit();
    } catch (const std::exception& e) {
        const QString motivo = mensagemDe(e);
        try {
            // A failing rollback is swallowed so that the original failure, not the rollback's,
            // reaches the message.
            if (banco->inTransaction()) banco->rollback();
        } catch (const db::DatabaseError&) {
            // The connection itself failed: the server drops the open transaction.
        }
        // The protocol goes into the message because the authority already holds the letter:
        // without it the event could not be traced.
        throw ErroCCe(
            QObject::tr("A CCe foi autorizada pelo Manager eDoc com o protocolo %1, mas não foi "
                        "registrada no banco de dados: %2")
                .arg(m_protocolo, motivo) +
            QLatin1Char('\r') +
            QObject::tr("Anote o protocolo e comunique o suporte antes de enviar outra CCe para esta "
                        "NF-e."));
    }
    return id;
}

void CartaCorrecaoEletronica::enviarCCE(const QString& textoDigitado) {
    // Cleared first, so any failed send leaves m_cStat empty.
    m_cStat.clear();
    try {
        db::Database* banco = db::Database::find(QStringLiteral("Data_Base"));
        // The letter is recorded in a transaction of its own, committed here: work of another
        // open transaction would be committed with it, so the send does not start.
        if (banco && banco->inTransaction())
            throw ErroCCe(QObject::tr("Há uma transação aberta no banco de dados: conclua-a antes de enviar "
                                      "a CCe."));
        // The size is checked before anything is sent, so a text the column cannot hold never
        // reaches the authority.
        confereTamanhoTexto(textoDigitado);
        {
            db::Query evento;
            evento.setSQL(SqlBuscaEventoCCe());
            evento.paramByName(QStringLiteral("id_nota_fiscal")).setValue(m_nota.id_nota_fiscal);
            evento.open();
            // The number is read before the send and is not locked; registraCarta stores this same
            // value.
            m_idEvento = int(evento.fieldByName(QStringLiteral("evento")).asInteger());
        }
        if (m_tela.habilitarControles) m_tela.habilitarControles(false);
        if (m_tela.limparLog) m_tela.limparLog();
        exibirLog(QObject::tr("Configurando transmissão"));
        exibirLog(QObject::tr("Consultando situação da NFe..."));
        consultarNFeManagerEdoc();
        // A situation other than "AUTORIZADA" from the query stops the send before any letter goes
        // out.
        if (m_situacao != QLatin1String("AUTORIZADA"))
            throw ErroCCe(QObject::tr("A NF-e não consta como autorizada no Manager eDoc (situação \"%1\").")
                              .arg(m_situacao));

        QString dataRegistro;
        QString retorno;
        // Both are cleared so that an error in the block below leaves m_situacao empty and ends in
        // the failure at the check after it.
        m_situacao.clear();
        m_cStatEnvio.clear();
        try {
            // The cleaned text is what is sent; the text as typed is what registraCarta stores.
            const QString texto = removeCaracteresEnter(quebrasCRLF(textoDigitado)).trimmed();
            if (texto.isEmpty()) throw ErroCCe(QObject::tr("Atenção! Informe o texto da correção."));
            setarParametrosCookie();
            dataRegistro = horaServidor();
            DadosEnvioCCe dados;
            dados.chaveAcesso = m_nota.chave_acesso;
            // "2025-03-07 14:05:09" becomes "2025-03-07T14:05:09".
            dados.dhEvento = QString(dataRegistro).replace(QLatin1Char(' '), QLatin1Char('T'));
            dados.orgao = m_nota.codigo_orgao_sefaz;
            dados.seqEvento = m_idEvento;
            dados.correcao = texto;
            dados.fuso = m_nota.fuso_horario;
            confereCampos(dados);
            // A new form for every send: nothing of an earlier request goes with this one.
            const FormularioManager formulario = MontaFormularioEnvioCCe(dados);
            retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/envia"), formulario);
            validaExceptionCCe(retorno, m_cliente.delimitador());
            validaRetornoEnvio(retorno);
        } catch (const Abort&) {
            throw;
        } catch (const std::exception& e) {
            m_situacao.clear();
            MessageDlg(QObject::tr("Problemas ao enviar CCe!") + QLatin1Char('\r') + mensagemDe(e),
                       MsgDlgType::Error, MsgDlgBtn::OK);
        }

        // A refusal's code from validaRetornoEnvio is placed in the message.
        if (m_situacao != QLatin1String("AUTORIZADA"))
            throw ErroCCe(QStringLiteral("    > ") + m_situacao + QStringLiteral("\r\n    > \r\r") +
                          QObject::tr("Falha no envio, CCe não registrada."));
        const QVariant id = registraCarta(textoDigitado, dataRegistro);
        // Only a recorded letter is offered to the detail form as sent.
        m_cStat = m_cStatEnvio;
        exibirLog(retorno);
        exibirLog(QObject::tr("CCe enviada com sucesso!"));
        if (m_tela.atualizaCartas) m_tela.atualizaCartas(id);
        // A failed mail is reported together with the protocol, since the letter is already
        // recorded by then.
        try {
            EnviarXMLCCeDestinatario(false, id);
        } catch (const std::exception& e) {
            throw ErroCCe(QObject::tr("A CCe foi registrada com o protocolo %1, mas o XML não foi enviado ao "
                                      "destinatário: %2")
                              .arg(m_protocolo, mensagemDe(e)));
        }
        if (m_tela.habilitarControles) m_tela.habilitarControles(true);
    } catch (const std::exception& e) {
        // Abort included: nothing leaves the send; the log and the box tell what happened.
        if (m_tela.habilitarControles) m_tela.habilitarControles(true);
        // An Abort logs an empty red line; other errors log their message before the common box.
        const QString mensagem = dynamic_cast<const Abort*>(&e) ? QString() : mensagemDe(e);
        exibirLog(mensagem, Qt::red);
        MessageDlg(QObject::tr("Ocorreu um erro durante a transmissão da CCe.") + QLatin1Char('\r') +
                       QObject::tr("Verifique a mensagem destacada em vermelho no campo \"Progresso da "
                                   "Operação\" !"),
                   MsgDlgType::Error, MsgDlgBtn::OK);
    }
}

void CartaCorrecaoEletronica::EnviarXMLCCeDestinatario(bool reenviandoEmail,
                                                       const QVariant& idNotaFiscalCCe) {
    // m_statusEmail turns true only after every address was posted.
    m_statusEmail = false;
    exibirLog(QObject::tr("Carregando dados de email do Destinatário..."));
    db::Query emails;
    emails.setSQL(SqlDadosEmailCCe());
    emails.paramByName(QStringLiteral("id_entidade")).setValue(m_nota.codigo_entidade);
    emails.open();
    if (emails.isEmpty()) {
        const QString texto = QObject::tr("Não Existe Emails Cadastrados para o Destinatário.");
        // When resending, a missing address is an error; during the first send it is only logged
        // and the letter stays recorded.
        if (reenviandoEmail) throw ErroCCe(texto);
        exibirLog(texto, Qt::red);
        return;
    }
    exibirLog(QObject::tr("Enviando XML para destinatarios..."));
    QString ultimo;
    // Each address gets its own configured client and form; an exception answer for one address
    // stops the loop, leaving the rest unsent and the letter unmarked.
    for (emails.first(); !emails.eof(); emails.next()) {
        ultimo = emails.fieldByName(QStringLiteral("email")).asString();
        setarParametrosCookie();
        exibirLog(QObject::tr("Configurando envio de email..."));
        exibirLog(QObject::tr("Carregando parâmetros..."));
        const FormularioManager formulario =
            MontaFormularioEmailCCe(chaveValida(m_nota.chave_acesso), ultimo);
        exibirLog(QObject::tr("Enviando email..."));
        const QString retorno = m_cliente.post(QStringLiteral("/ManagerAPIWeb/nfe/email"), formulario);
        validaExceptionCCe(retorno, m_cliente.delimitador());
    }
    if (reenviandoEmail)
        MessageDlg(
            QObject::tr("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da "
                        "NFe!") +
                QLatin1Char('\r') + QObject::tr("Enviada para: ") + ultimo,
            MsgDlgType::Information, MsgDlgBtn::OK);
    else
        exibirLog(QStringLiteral("    > ") + QObject::tr("XML enviado para ") + ultimo);
    // The last-email mark is written outside the letter's transaction, only after all posts
    // passed.
    m_statusEmail = true;
    db::Query marca;
    marca.setSQL(SqlUltimoEmailCCe());
    marca.paramByName(QStringLiteral("id_nota_fiscal_cce")).setValue(idNotaFiscalCCe);
    marca.execSQL();
    if (m_tela.atualizaCartas) m_tela.atualizaCartas(idNotaFiscalCCe);
}

QString CartaCorrecaoEletronica::caminhoImpressao() const {
    // The key is checked before it is appended unencoded.
    return kCaminhoImprime + chaveValida(m_nota.chave_acesso);
}

QString CartaCorrecaoEletronica::baixaPdfCCe() {
    setarParametrosCookie();
    // The file's name is the module's: the note's key, checked to be digits only.
    const QString arquivo =
        QDir(PastaTemporariaPrivada()).filePath(chaveValida(m_nota.chave_acesso) + QStringLiteral(".pdf"));
    // "url=1" asks for an address first; baixaPdf then downloads from it into a file named after
    // the key in the private temporary folder.
    const QString endereco = m_cliente.get(caminhoImpressao() + QStringLiteral("&url=1&ModoImpressao=PDF"));
    validaExceptionCCe(endereco, m_cliente.delimitador());
    m_cliente.baixaPdf(endereco, arquivo);
    return arquivo;
}

void CartaCorrecaoEletronica::visualizaCCe() {
    const QString arquivo = baixaPdfCCe();
    // A failed open throws with the file name; the file was already downloaded.
    if (!shellService().open(arquivo))
        throw ErroCCe(QObject::tr("Não foi possível abrir o arquivo %1.").arg(arquivo));
}

void CartaCorrecaoEletronica::imprimeCCe(bool utilizaManager, const QString& impressora) {
    if (utilizaManager) {
        setarParametrosCookie();
        const QString retorno =
            m_cliente.get(caminhoImpressao() + QStringLiteral("&Impressora=") + CodificaURL(impressora) +
                          QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"));
        // An exception answer means nothing was printed: it is not reported as printed.
        validaExceptionCCe(retorno, m_cliente.delimitador());
    } else {
        const QString arquivo = baixaPdfCCe();
        if (!shellService().print(arquivo))
            throw ErroCCe(QObject::tr("Não foi possível imprimir o arquivo %1.").arg(arquivo));
    }
    // Both branches reach this message only when nothing threw.
    MessageDlg(QObject::tr("Documento impresso na impressora padrão!"), MsgDlgType::Information,
               MsgDlgBtn::OK);
}

} // namespace brexa::edocs
