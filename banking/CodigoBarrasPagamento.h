#pragma once
// Bar codes and digitable lines as the clerk types, pastes or scans them into a payment
// instruction: the slip checks, the line turned into its bar code, the collection (utility and
// tax) code cut into blocks, value and due date, the block checks, and the configured field map
// that takes pieces of a slip code into the instruction's columns. Nothing here touches a screen
// or the database: a refusal comes back as the message the form shows.
#include "db/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace brexa::banking {

// A collection code cut up (emptied before each use).
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDate DataVencimento; // null when the code carries no usable due date
    db::Decimal Valor;    // digits 5-15 in currency units
    QString blocos() const {
        return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 + linhaDigitavelBloco4;
    }
};

// A refusal: the text and whether it is a warning (else an error).
struct RecusaCodigo {
    QString mensagem;
    bool aviso = false;
};

// The slip line (47 digits) as its 44-digit bar code; the field check digits are dropped.
QString LinhaDigitavelParaCodBarra(const QString& linha);

// The slip check of the entry edits: layout 0 a bar code, 1 a digitable line. Only a whole code
// of digits passes: 44 digits whose general digit holds, or 47 whose three field digits and
// the general digit of the code they give hold.
std::optional<RecusaCodigo> VerificaBoleto(const QString& texto, int layout);

// One slip entry edit of a bank tab.
struct EntradaBoleto {
    int banco;
    bool cnab240;                // bank 237: the CNAB 240 tab (else the PagFor tab)
    const char* edit;            // the entry edit
    const char* grupo;           // its layout group
    const char* pagina;          // the page holding both
    const char* bancoFornecedor; // the supplier-bank edit tested first, or nullptr
    QStringList modalidades;     // modalities that are checked
    bool porTrecho;              // a modality passes when it is a part of "30, 31"
};
const QList<EntradaBoleto>& EntradasBoleto();
// The entry of a bank (and, for 237, of its payment-file layout); nullptr for other banks.
const EntradaBoleto* EntradaDoBanco(int banco, const QString& leiautePagfor);
// Whether the slip check runs for this modality on this entry.
bool ModalidadeVerificada(const EntradaBoleto& e, const QString& modalidade);
// The slip check of a bank's entry: nothing unless the modality is checked and the text is not
// empty.
std::optional<RecusaCodigo> VerificaEntradaBoleto(const EntradaBoleto& e, const QString& modalidade,
                                                  int layout, const QString& texto);

// The collection code cut into blocks, value and due date. A due date before the title's issue
// is discarded. Refuses a code that is not 44 digits or whose general digit fails.
std::optional<RecusaCodigo> DecompoeCodBarArrecadacao(const QString& codigo, const QDate& emissao,
                                                      TCodBarFEBRABAN& resultado);
// The due date a collection code carries (null when none or before the issue).
QDate VencimentoArrecadacao(const QString& codigo, const QDate& emissao);
bool CodBarTemVencimento(const QString& codigo, const QDate& emissao);
// Modulus of a collection code by its value kind (3rd digit): 10 for 6 and 7, else 11.
int ModuloArrecadacao(const QString& codigo);

// One tax tab's block check on leaving block `bloco` (1..4) of `blocos`.
struct ResultadoBloco {
    std::optional<RecusaCodigo> recusa;
    int foco = 0;        // after a refusal: 0 the tab's bar-code edit, 1..4 a block
    QString codigoBarra; // the 44-digit code when the four blocks are complete
};
// `focoBloco1`: the Banrisul and Sofisa tabs focus the bar-code edit after the block-1 warning
// and block 1 after a check-digit error; the others the block left.
ResultadoBloco VerificaBlocoArrecadacao(int bloco, const QStringList& blocos, bool focoBloco1);

// --- The configured field map ---------------------------------------------------------------------
struct CampoMapa {
    QString descricao;
    QString nomeCampo;
    int posicao = 0;
    int tamanho = 0;
};
// The columns the map never writes: the instruction's own key.
bool ColunaChaveModalidade(const QString& nomeCampo);
struct ValorMapa {
    QString nomeCampo;
    QString texto;                     // the joined pieces
    std::optional<db::Decimal> numero; // VALOR_DOCUMENTO: the pieces read as cents
};
struct ResultadoMapa {
    std::optional<RecusaCodigo> recusa;
    QList<ValorMapa> valores; // one per column, in the order of its first entry
};
// The entries, in ORDEM, applied to the entered text: every piece taken first, pieces naming
// one column joined in order; VALOR_DOCUMENTO the joined digits divided by 100.
ResultadoMapa AplicaMapa(const QList<CampoMapa>& campos, const QString& texto);

} // namespace brexa::banking
