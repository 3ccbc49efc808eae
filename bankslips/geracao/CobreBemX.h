#pragma once

// The road of the accounts whose slips the outside slip component prints: the account and its
// beneficiary, the one document of the title, and the print without preview. The dialog gathers
// the values from its queries; the component comes from the library the installation names.

#include "bankslips/geracao/ComponenteBoleto.h"
#include "db/decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace brexa::bankslips {

// [CobreBemX] of "notasentrada.ini": Biblioteca (the component's shared library), SmtpUsuario,
// SmtpSenha (a secret: handed to the component only, never shown or logged),
// URLImagensCodigoBarras and URLLogotipo.
struct ConfiguracaoCobreBemX {
    QString Biblioteca;
    QString SmtpUsuario;
    QString SmtpSenha;
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
    static ConfiguracaoCobreBemX DaInstalacao();
};
ConfiguracaoCobreBemX& ConfiguracaoCobreBemXAtual();

struct DadosContaCobreBemX {
    QVariant CaminhoImagens; // CAMINHO_IMAGENS_COBREBEMX; null: not set
    QString CodigoAgencia, DigitoAgencia, ContaCorrente, DigitoConta, CodigoCedenteFormatado;
    QString EmailFinanceiro, NomeEmpresa;
};

struct DadosDocumentoCobreBemX {
    QString HtmlLayout; // the bank's HTML layout, empty when none
    QString NumeroDocumento, NomeCliente, CnpjCliente, TipoInscricao, Endereco, Bairro, Cidade, Uf, Cep;
    QDate Hoje, DataVencimento;
    db::Decimal Valor;
    QString CalculoMora, CalculoMulta;
    db::Decimal MoraDiaria, Multa;
    QString Observacao; // placeholders replaced
    bool DescontoAbatimentoBoleto = false;
    db::Decimal DescontoAbatimento;
    QString NossoNumero;
};

// Each raises the silent abort after its error box.
void ConfiguraContaCobreBemX(ObjetoComponenteBoleto& conta, const DadosContaCobreBemX& dados);
void PreencheDocumentoCobreBemX(ObjetoComponenteBoleto& conta, const DadosDocumentoCobreBemX& dados);
// The bank's HTML slip layout (BREXA_FIN.BANCO.HTML_BOLETO_COBREBEMX), empty when none.
QString LayoutHTMLBancoCobreBemX(int codigoBanco);
// Loads the component, configures the account, fills the document and prints it without preview.
// Without the library (or its factory) the run stops with a clear message.
void ImprimeBoletoCobreBemX(const DadosContaCobreBemX& conta, const DadosDocumentoCobreBemX& documento);

} // namespace brexa::bankslips
