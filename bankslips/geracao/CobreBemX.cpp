/*
 * Drives the outside slip component for one title: it configures the component's account, adds a
 * single collection document and prints it without preview. The installation settings are read
 * once per process and kept in a function-local static, which ConfiguraContaCobreBemX reads for
 * mail values. ImprimeBoletoCobreBemX resolves the component's factory from the configured
 * library, then runs the account setup, the document fill and the print in that order. A failed
 * check shows an error box and throws Abort, so the caller stops without a second message.
 */
#include "bankslips/geracao/CobreBemX.h"

#include "DataModule_Library.h"
#include "base/Abort.h"
#include "db/format.h"
#include "db/query.h"
#include "dialogs/Messages.h"
#include "text/TextoBrexa.h"

#include <QCoreApplication>
#include <QLibrary>

namespace brexa::bankslips {

namespace {


// Shows the message and then throws Abort. It never returns, so code after a call runs only when
// the check passed.
[[noreturn]] void paraComErro(const QString& texto) {
    MessageDlg(texto, MsgDlgType::Error, MsgDlgBtn::OK);
    throw Abort();
}

// Amounts reach the component as doubles inside a QVariant.
QVariant valorDecimal(const db::Decimal& d) {
    return d.toDouble();
}

} // namespace

// Each key is read as text from the installation settings. An empty Biblioteca later stops
// printing with a message.
ConfiguracaoCobreBemX ConfiguracaoCobreBemX::DaInstalacao() {
    auto ler = [](const char* chave) {
        return core::TDataModule_Library::installationSetting(QString::fromLatin1(chave)).toString();
    };
    ConfiguracaoCobreBemX c;
    c.Biblioteca = ler("CobreBemX/Biblioteca");
    c.SmtpUsuario = ler("CobreBemX/SmtpUsuario");
    c.SmtpSenha = ler("CobreBemX/SmtpSenha");
    c.URLImagensCodigoBarras = ler("CobreBemX/URLImagensCodigoBarras");
    c.URLLogotipo = ler("CobreBemX/URLLogotipo");
    return c;
}

ConfiguracaoCobreBemX& ConfiguracaoCobreBemXAtual() {
    // Initialised on the first call only, so later changes to the settings are not read again
    // while the process runs. The returned reference lets callers change the kept values.
    static ConfiguracaoCobreBemX c = ConfiguracaoCobreBemX::DaInstalacao();
    return c;
}

void ConfiguraContaCobreBemX(ObjetoComponenteBoleto& conta, const DadosContaCobreBemX& d) {
    // A null CaminhoImagens stops here. An empty but non-null path passes and gets a lone
    // separator below.
    if (d.CaminhoImagens.isNull())
        paraComErro(QCoreApplication::translate("CobreBemX", "É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
    QString agencia = d.CodigoAgencia;
    // The agency digit is appended only when non-blank ("1234" or "1234-5"). The account always
    // gets the dash, even with an empty digit.
    if (!d.DigitoAgencia.trimmed().isEmpty()) agencia += QLatin1Char('-') + d.DigitoAgencia;
    conta.Define(QStringLiteral("CodigoAgencia"), agencia);
    conta.Define(QStringLiteral("NumeroContaCorrente"), d.ContaCorrente + QLatin1Char('-') + d.DigitoConta);
    conta.Define(QStringLiteral("CodigoCedente"), d.CodigoCedenteFormatado.trimmed());
    // The component's own numbering is not used: the module draws the nosso número.
    conta.Define(QStringLiteral("InicioNossoNumero"), QStringLiteral("1"));
    conta.Define(QStringLiteral("FimNossoNumero"), QStringLiteral("4"));
    conta.Define(QStringLiteral("ProximoNossoNumero"), QStringLiteral("2"));
    const ConfiguracaoCobreBemX& cfg = ConfiguracaoCobreBemXAtual();
    const QString smtp = QStringLiteral("PadroesBoleto.PadroesBoletoEmail.SMTP.");
    // Mail goes through a local server on port 25, using the user and password from the
    // installation settings.
    conta.Define(smtp + QStringLiteral("Servidor"), QStringLiteral("localhost"));
    conta.Define(smtp + QStringLiteral("Porta"), 25);
    conta.Define(smtp + QStringLiteral("Usuario"), cfg.SmtpUsuario);
    conta.Define(smtp + QStringLiteral("Senha"), cfg.SmtpSenha);
    const QString email = QStringLiteral("PadroesBoleto.PadroesBoletoEmail.");
    conta.Define(email + QStringLiteral("URLImagensCodigoBarras"), cfg.URLImagensCodigoBarras);
    conta.Define(email + QStringLiteral("URLLogotipo"), cfg.URLLogotipo);
    conta.Define(email + QStringLiteral("PadroesEmail.Assunto"), QStringLiteral("Boleto de Cobrança"));
    conta.Define(email + QStringLiteral("PadroesEmail.EmailFrom.Endereco"), d.EmailFinanceiro);
    conta.Define(email + QStringLiteral("PadroesEmail.EmailFrom.Nome"), d.NomeEmpresa);
    conta.Define(email + QStringLiteral("PadroesEmail.FormaEnvio"), 0);
    QString caminho = d.CaminhoImagens.toString();
    // A folder already ending in either separator gets none added.
    if (!caminho.endsWith(QLatin1Char('\\')) && !caminho.endsWith(QLatin1Char('/'))) caminho += QLatin1Char('\\');
    const QString impresso = QStringLiteral("PadroesBoleto.PadroesBoletoImpresso.");
    conta.Define(impresso + QStringLiteral("CaminhoImagensCodigoBarras"), caminho);
    conta.Define(impresso + QStringLiteral("ArquivoLogotipo"), caminho + QStringLiteral("BannerCBX.gif"));
    conta.Define(impresso + QStringLiteral("MargemSuperior"), 3);
}

void PreencheDocumentoCobreBemX(ObjetoComponenteBoleto& conta, const DadosDocumentoCobreBemX& d) {
    // Clearing first leaves the account with only the document added below, even if the component
    // object was used before.
    conta.Chama(QStringLiteral("DocumentosCobranca.Clear"));
    const QString impresso = QStringLiteral("PadroesBoleto.PadroesBoletoImpresso.");
    // A bank with its own HTML layout gets the custom receipt layout fed with that HTML; otherwise
    // the fixed carnet layout is used.
    if (!d.HtmlLayout.isEmpty()) {
        conta.Define(impresso + QStringLiteral("LayoutBoleto"), QStringLiteral("PadraoReciboPersonalizado"));
        conta.Define(impresso + QStringLiteral("HTMLReciboPersonalizado"), d.HtmlLayout);
    } else {
        conta.Define(impresso + QStringLiteral("LayoutBoleto"), QStringLiteral("CarnetReciboTopo"));
    }
    ObjetoComponenteBoleto* doc = conta.Chama(QStringLiteral("DocumentosCobranca.Add"));
    // A missing document is thrown as runtime_error, with no error box.
    if (!doc) throw std::runtime_error("the slip component made no document");
    doc->Define(QStringLiteral("NumeroDocumento"), NomeArquivoValido(d.NumeroDocumento));
    doc->Define(QStringLiteral("NomeSacado"), d.NomeCliente);
    // "F" selects the CPF property; any other inscription type, empty included, fills the CNPJ
    // property.
    doc->Define(d.TipoInscricao != QLatin1String("F") ? QStringLiteral("CNPJSacado") : QStringLiteral("CPFSacado"),
                d.CnpjCliente);
    doc->Define(QStringLiteral("EnderecoSacado"), d.Endereco);
    doc->Define(QStringLiteral("BairroSacado"), d.Bairro);
    doc->Define(QStringLiteral("CidadeSacado"), d.Cidade);
    doc->Define(QStringLiteral("EstadoSacado"), d.Uf);
    doc->Define(QStringLiteral("CepSacado"), d.Cep);
    const QString hoje = d.Hoje.toString(QStringLiteral("dd/MM/yyyy"));
    doc->Define(QStringLiteral("DataDocumento"), hoje);
    doc->Define(QStringLiteral("DataProcessamento"), hoje);
    // An invalid due date leaves the component's due date unset.
    if (d.DataVencimento.isValid())
        doc->Define(QStringLiteral("DataVencimento"), d.DataVencimento.toString(QStringLiteral("dd/MM/yyyy")));
    doc->Define(QStringLiteral("ValorDocumento"), valorDecimal(d.Valor));
    // METODO_C sends the daily interest as a percentage and any other method as an amount.
    // METODO_A does the same for the fine below.
    doc->Define(d.CalculoMora == QLatin1String("METODO_C") ? QStringLiteral("PercentualJurosDiaAtraso")
                                                           : QStringLiteral("ValorJurosDiaAtraso"),
                valorDecimal(d.MoraDiaria));
    doc->Define(d.CalculoMulta == QLatin1String("METODO_A") ? QStringLiteral("PercentualMultaAtraso")
                                                            : QStringLiteral("valorMultaAtraso"),
                valorDecimal(d.Multa));
    // The discount is sent only when the slip discount flag is on and the observation lacks the
    // "<valor abatimento>" placeholder; otherwise zero is sent.
    const bool abatimento = d.DescontoAbatimentoBoleto && !d.Observacao.contains(QStringLiteral("<valor abatimento>"));
    doc->Define(QStringLiteral("ValorDesconto"), abatimento ? valorDecimal(d.DescontoAbatimento) : QVariant(0));
    doc->Define(QStringLiteral("ValorOutrosAcrescimos"), 0);
    // The demonstrative and the cashier instructions are set on the account, not on the document.
    conta.Define(QStringLiteral("PadroesBoleto.Demonstrativo"), QString());
    conta.Define(QStringLiteral("PadroesBoleto.InstrucoesCaixa"), d.Observacao);
    ObjetoComponenteBoleto* email = doc->Chama(QStringLiteral("EnderecosEmailSacado.Add"));
    if (email) {
        email->Define(QStringLiteral("Nome"), d.NomeCliente);
        email->Define(QStringLiteral("Endereco"), QString());
    }
    doc->Define(QStringLiteral("ControleProcessamentoDocumento.Imprime"), 0);
    doc->Define(QStringLiteral("ControleProcessamentoDocumento.EnviaEmail"), 0);
    doc->Define(QStringLiteral("ControleProcessamentoDocumento.GravaRemessa"), 0);
    doc->Define(QStringLiteral("NossoNumero"), d.NossoNumero);
    // The component computes the check digit when the nosso número is no longer than the account's
    // mask. With a 10-character mask, a 10-character number gets a computed digit, while an
    // 11-character one does not.
    if (!d.NossoNumero.isEmpty() &&
        d.NossoNumero.size() < conta.Le(QStringLiteral("MascaraNossoNumero")).toString().size() + 1)
        doc->Define(QStringLiteral("CalculaDacNossoNumero"), true);
    bool ok = false;
    const qlonglong valor = d.NossoNumero.trimmed().toLongLong(&ok);
    // Runs after the document is filled. A blank or all-zero nosso número ("0000") aborts before
    // ImprimeBoletoCobreBemX reaches the print call; a non-numeric one passes.
    if (d.NossoNumero.trimmed().isEmpty() || (ok && valor == 0))
        paraComErro(QCoreApplication::translate("CobreBemX", "Nosso Número em branco ou Inválido (") + d.NossoNumero + QLatin1Char(')'));
}

// Returns the first row's layout, or an empty string when the bank has none. The IS NOT NULL
// filter keeps a null column from counting as a row.
QString LayoutHTMLBancoCobreBemX(int codigoBanco) {
    db::Query q;
    q.setSQL(QStringLiteral("SELECT /*PRG# 9070*/ HTML_BOLETO_COBREBEMX FROM BREXA_FIN.BANCO "
                            "WHERE CODIGO_BANCO = :BANCO AND HTML_BOLETO_COBREBEMX IS NOT NULL"));
    q.paramByName(QStringLiteral("BANCO")).setAsInteger(codigoBanco);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

void ImprimeBoletoCobreBemX(const DadosContaCobreBemX& conta, const DadosDocumentoCobreBemX& documento) {
    const QString caminho = ConfiguracaoCobreBemXAtual().Biblioteca;
    QLibrary biblioteca(caminho);
    // An empty path skips resolving, and resolve loads the library itself. A library or symbol
    // that cannot be found yields null, so all three cases end in the same message naming the
    // path.
    auto cria = caminho.isEmpty() ? nullptr
                                  : reinterpret_cast<CriaComponenteBoleto>(biblioteca.resolve("brexa_componente_boleto_cria"));
    if (!cria)
        paraComErro(QCoreApplication::translate("CobreBemX", "O componente de boletos não está disponível nesta estação (%1): informe a biblioteca "
                             "do componente na configuração [CobreBemX] Biblioteca.")
                        .arg(caminho.isEmpty() ? QCoreApplication::translate("CobreBemX", "não configurado") : caminho));
    // The caller owns the created object. It is declared after the QLibrary, so it is deleted
    // before the library object goes out of scope.
    std::unique_ptr<ObjetoComponenteBoleto> componente(cria("CobreBemX.ContaCorrente"));
    if (!componente) paraComErro(QCoreApplication::translate("CobreBemX", "O componente de boletos não pôde ser criado."));
    ConfiguraContaCobreBemX(*componente, conta);
    PreencheDocumentoCobreBemX(*componente, documento);
    componente->Chama(QStringLiteral("ImprimeBoletosSemPreview"));
}

} // namespace brexa::bankslips
