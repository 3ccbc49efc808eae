#pragma once
// The NF-e writer of the document manager: one NF-e as TX2 text from its tag queries (header,
// referenced documents, billing, export, contributor observations, items with their import
// declarations, payments), the lot's first line, and the store of the text on the invoice.
#include "ErroEdoc.h"
#include "TX2.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace brexa::db {
class DataSet;
class Query;
} // namespace brexa::db

namespace brexa::edocs {

// One invoice being sent.
struct TNFe {
    qint64 id_nota = 0;
    QStringList NFe; // its TX2 lines
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The current row of an open dataset, read as the writer reads it (a column's text as the
// server gave it; null stays null).
class LinhaDataSetTX2 : public LinhaTX2 {
public:
    explicit LinhaDataSetTX2(const db::DataSet& ds) : m_ds(ds) {}
    int quantidadeColunas() const override;
    QString nomeColuna(int i) const override;
    QVariant valorColuna(int i) const override;

private:
    const db::DataSet& m_ds;
};

// Every field of the dataset's current row (GravaCamposTX2 over LinhaDataSetTX2).
void GravaCamposTX2(QStringList& tx2, const db::DataSet& consulta);

// What the writer takes from the manager form.
struct ContextoTX2NFe {
    // The settings row (Q_Parametros) of the note's company.
    int identificacaoAmbiente = 2;
    int enviaHashRespTecnico = 0;
    // The printer the service prints the DANFE on ("" for the service's default).
    QString impressoraEdoc;
    // NAO_ENVIAR_TRANSP_OP_INTERMUN of the company's sales parameters (0 without a row): the
    // carrier is left out of an operation between two towns of one state.
    int naoEnviaTransp = 0;
    // The environment label the status query showed (its letter dates the technical notes; the
    // label names the environment in the payment-code refusal).
    QString ambiente;
    // The issuing company is a natural person (series 920 to 969 only).
    bool emitentePessoaFisica = false;
    // The technical responsible's CSRT code, asked only when the hash is sent. It is a protected
    // setting of the installation: it goes into no log, message, file or TX2 line, only its hash.
    std::function<QString()> codigoCSRT;
    // Progress lines of the writer (the category check), black.
    std::function<void(const QString&)> log;
    // A failed store of the text on the invoice: the send goes on, the clerk is told.
    std::function<void(const QString&)> falhaGravacao;
    // Blocks other roads of the manager write; absent ones write nothing.
    std::function<void(QStringList&, qint64 idNota)> incluiAutXML;
    std::function<void(QStringList&, qint64 idNota)> incluiEmail;
    std::function<void(QStringList&, qint64 idItem)> incluiExportacaoItem;
    std::function<void(QStringList&, qint64 idItem)> incluiCartaoItem;
};

// The blocks of the NF-e text that the manager's outputs write (who may download the XML, an
// item's export tags and export details, the e-mail lines). The outputs fill them when the module
// loads; the writer leaves out a block nobody filled. A hook of the context wins over these.
struct AdicoesTX2NFe {
    std::function<void(QStringList&, qint64 idNota)> autorizadosXML;
    std::function<void(QStringList&, qint64 idItem)> exportacaoItem;
    std::function<void(QStringList&, qint64 idItem)> detExport;
    std::function<void(TNFe&)> email;
};
AdicoesTX2NFe& adicoesTX2NFe();

// The technical responsible's CSRT code of this installation: [ResponsavelTecnico] CSRT of
// "notasentrada.ini" beside the host (a protected setting, read only when a hash is sent); empty
// when not configured.
QString CodigoCSRTInstalacao();

// The SQL of the tag queries (each ends with its key column).
namespace sqltx2 {
QString TagsNFe();
QString TagsNFeItem();
QString ExisteCST900();
QString ExisteCST51();
QString Referencia(const QString& tipo);
QString Fatura();
QString Duplicatas();
QString Exportacao();
QString ObsCont();
QString Pagamento();
QString PagamentoCartao();
QString VigenciaIntermediador();
QString ParteYB();
QString ItemDI();
QString ItemDIAdicoes();
QString GravaTX2();
QString CategoriaNotaEntrada();
} // namespace sqltx2

// The kinds of referenced documents, in the order the writer visits them.
QStringList TiposReferenciaNFe();

// The payment codes 16 to 19 used before the date the layout accepts them: the note goes back to
// typing before the send stops.
class ErroMeioPagamentoNFe : public ErroEdoc {
public:
    using ErroEdoc::ErroEdoc;
};

// --- The payment parts, shared by the NF-e and the point-of-sale coupon writers ---
// The intermediary line of a text ("indIntermed_B25c", any case): its index (-1 when absent)
// and the flag, "1" when its value is the integer 1, else "0".
struct IntermediadorTX2 {
    qsizetype linha = -1;
    QString flag = QStringLiteral("0");
};
IntermediadorTX2 LeIntermediadorTX2(const QStringList& tx2);
// Before the technical note is in force: the line leaves the text and the flag is "0".
void RetiraIntermediadorTX2(QStringList& tx2, IntermediadorTX2& intermed);
// The payment codes 16 to 19 of the first payment row before the note's date: raises
// ErroMeioPagamentoNFe naming the date and the environment.
void ValidaMeioPagamentoTX2(const db::DataSet& pagamentos, const QString& dataVigencia, const QString& ambiente);
// One YA part per payment row, then the YB part when `yb` has a row.
void EscrevePartesPagamentoTX2(QStringList& tx2, db::DataSet& pagamentos, db::DataSet* yb);

// Writes one NF-e into nfe.NFe (a new list), sets its access key and stores the text on the
// invoice. Raises "Atenção! A Chave de acesso não foi gerada corretamente!" for a note whose
// key is blank, and the category and series refusals.
void MontaTX2NFe(TNFe& nfe, const ContextoTX2NFe& contexto);

// Takes the next lot number and appends "NumLote=" + number.
qint64 IniciaLoteNFe(QStringList& tx2);

// Stores the text in ARQUIVO_TX2 of the invoice; raises on failure (the caller decides).
void GravaTX2NotaFiscal(const TNFe& nfe);

// Incoming notes (tpNF 0) of origin 'ES' whose category neither moves stock nor has a reversal
// movement type are refused.
void ValidaCategoriaNotaEntrada(const QString& tpNF, qint64 idNota,
                                const std::function<void(const QString&)>& log);

// A natural-person issuer may use only the series 920 to 969.
void ValidaSeriePessoaFisica(const QString& serie, bool pessoaFisica);

} // namespace brexa::edocs
