#pragma once

// The decisions of a slip run that need neither database nor screen: the nosso-número range
// warning, the origin and operation letters, the per-title flags, the portfolio and beneficiary
// code printed, the observation placeholders, the invoicing method's instruction lines, the
// eight stored instruction lines and the guarantor's tax number. Amounts are exact decimals.

#include "db/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace brexa::bankslips {

// --- Nosso-número range ----------------------------------------------------------------------

// What the range check read for a bank and account.
struct DadosFaixaNossoNumero {
    QString TipoNumeracao = QStringLiteral("B"); // "B" per bank, "C" per account
    db::Decimal NumeroBoleto;                    // the last number used (0 when empty)
    std::optional<db::Decimal> NossoNumeroFim;   // the range's end; none when empty
    QString NossoNumeroFimTexto;                 // the end as stored
    int FlagMensagem = 0;
    db::Decimal QuantidadeRestaMsg;
    QString NomeBanco;
    QString NomeConta; // "12345-6(MATRIZ)"
};

struct DecisaoFaixaNossoNumero {
    bool Esgotada = false; // the next number lies beyond the range's end
    QString Mensagem;      // the warning to show; empty when none
};

DecisaoFaixaNossoNumero DecideFaixaNossoNumero(const DadosFaixaNossoNumero& dados);

// --- Origin and operation --------------------------------------------------------------------

// The order of the values is significant: callers pass their position.
enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// Where the slip dialog was called from, as its caller knows it (never read from a global form).
struct ContextoManager {
    bool Existe = false;          // the e-document manager called
    bool Mostrando = false;       // its window is showing
    bool AbaNFeVisivel = false;   // its NF-e sheet is visible
    bool AbaNFSeVisivel = false;  // its NFS-e sheet is visible
};

struct OrigemOperacao {
    QString Origem;   // "A" titles of the invoices in key 9, "M" titles in key 10
    QString Operacao; // "I" reuse a stored slip, "N" send the stored slip again
};

OrigemOperacao LetrasOperacao(TOperacaoBoleto operacao, const ContextoManager& contexto);
// The title query's template: the one reaching the invoice by the title's relation (true) when the
// manager shows its NF-e or NFS-e sheet, else the one reaching it through the order.
bool UsaTemplateAvulso(const ContextoManager& contexto);

// --- Per-title flags -------------------------------------------------------------------------

struct FlagsTitulo {
    bool Envia = false;   // the slip is e-mailed
    bool Lista = false;   // the slip joins the merged print
    bool Imprime = false; // the merged print runs at the end
};

// `anterior` is what the previous title left; `armazenado` whether the title has a stored slip.
FlagsTitulo FlagsDoTitulo(const FlagsTitulo& anterior, const QString& origem, bool enviar,
                          int naoEmiteBoletoFaturamento, int enviaApenasSeNaoExistir, bool armazenado);

// --- Portfolio and beneficiary code ----------------------------------------------------------

QString CarteiraBoleto(const QVariant& carteiraImpressao, int banco, const QString& metodoFaturamento,
                       int cobrancaRegistrada, int tipoCobrancaCarteira, const QString& carteira);

struct CodigoCedenteBoleto {
    QString Codigo, Digito, Convenio;
    bool Cedente7posicoes = false;
};

struct DadosCedenteBoleto {
    int Banco = 0;
    QString CodigoCedente, DigitoCedente, CodigoEmpresaBanco;
    QString OperacaoDaycoval, CodigoCedenteDaycoval, DigitoCedenteDaycoval;
};

// Raises EgbErro naming the code when a code to be zero-padded is not a number.
CodigoCedenteBoleto CodigoCedenteDoBanco(const DadosCedenteBoleto& dados);
// A code read as a number and zero-padded to the pattern's width ("000000000").
QString FormataCodigoNumerico(const QString& codigo, int largura);

// --- Observation placeholders ----------------------------------------------------------------

struct ValoresMarcadores {
    QString NumeroNota, NumeroPedido, CodigoCliente, CodigoAgente;
    db::Decimal DescontoAbatimento, ValorMulta, Multa, MoraDiaria, PercentualMoraDiaria,
        ValorDesconto, Desconto;
    db::Decimal DiasProtesto;
    QDate DataDesconto, DataProtesto;
};

struct ObservacaoBoleto {
    QString Texto;
    bool CarregaValorAbatimento = false;
    bool CarregaDiasProtesto = false;
};

ObservacaoBoleto SubstituiMarcadores(const QString& observacao, const ValoresMarcadores& v,
                                     int gerarObsPadraoVariaveis, int opcaoValor);

// --- Instruction lines of the invoicing method -----------------------------------------------

struct DadosMetodo {
    QString Metodo; // "METODO_B", "METODO_E", "METODO_H" or other
    int Banco = 0;
    QString BancoCorrespondente; // empty when none
    int EmpresaLocal = 0;
    int OpcaoValor = 0;
    db::Decimal Valor;
    db::Decimal Multa; // a percentage
    QString CnpjCedente;
    QString CodigoClienteRepresentante;
    QString NotaSaida;
    bool ObservacaoAdicionada = false;
    bool ObservacaoCarregaDiasProtesto = false;
};

struct LinhasMetodo {
    QStringList Linhas;
    bool Fatura = false; // the document kind becomes edFatura
};

LinhasMetodo LinhasDoMetodo(const DadosMetodo& d);
// Lines of an amount updated to the reference date (OpcaoValor 2).
QStringList LinhasValorAtualizado();

// --- Stored instruction lines ----------------------------------------------------------------

// Eight lines of at most 70 characters: the observation's sentences when it has text, else the
// instruction list's first eight items. A "." between two digits ("R$ 1.234,56") does not end a
// sentence, and text after the last sentence end is the next line, so no text is lost.
QStringList OitoLinhasInstrucao(const QString& observacao, const QStringList& instrucoes);

// --- Guarantor -------------------------------------------------------------------------------

// The digits as a number formatted "#00000000000000"; fifteen zeros when there is no digit.
QString FormataCNPJAvalista(const QString& cnpj);

} // namespace brexa::bankslips
