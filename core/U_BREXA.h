#pragma once
// The module's helper library: small database questions every screen asks (lookups, the
// configuration row, sequences, server time, user and company, the IN-list, the audit log,
// error texts, optional SQL sections), the walkers that make control trees editable or
// read-only, and, re-exported here so a screen finds all of it through this header, the text
// and system routines of the same library.
#include "db/query.h"

#include "system/SystemRoutines.h"
#include "text/TextoBrexa.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace brexa::core {

// --- Unit data -----------------------------------------------------------------------------

// Name of the form shown last; set by the form bases' show step, cleared by their destroy step.
extern QString NomeFormAtual;
// The audit log writes nothing while this is false; the browse-form base sets it.
extern bool AuditoriaAtiva;
// Set by the form bases' creation step.
extern bool FormCriado;

// --- Text and system routines of the same library --------------------------------------------

using brexa::AbreArquivo;
using brexa::CodificaTexto;
using brexa::DivideTexto;
using brexa::DLLCarregavel;
using brexa::IIfVariant;
using brexa::ImprimeArquivo;
using brexa::InstalaPDFSplitMerge;
using brexa::JuntaLinhas;
using brexa::MesclaPDFs;
using brexa::NomeArquivoValido;
using brexa::NomeMaquinaCliente;
using brexa::NomeMes;
using brexa::PastaDadosComuns;
using brexa::PastaEspecial;
using brexa::SubstituiTexto;
using brexa::ValidaChaveAcesso;

// --- Lookups and server values ---------------------------------------------------------------
// The rule of the lookups: the table, column and key-column arguments, and the condition, are
// SQL of the module itself - literals written in its source (a column may be any expression,
// "'('||trim(Codigo_Empenho)||') '||trim(Descricao)"). They are spliced into the statement as
// written, so a caller never builds them from a clerk's text or from data read anywhere; what the
// clerk typed or chose goes in `valor`, which is always bound.

// First column of the first row of "SELECT campo FROM tabela WHERE campoChave = :1
// [AND (condicao)]", the key bound as text; null when there is no row.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& valor);
// The same statement with the key bound in its own type; one input-output parameter per column
// of the first row, named and typed as the column, holding its text ("" for null). Null
// pointer when there is no row.
std::unique_ptr<db::Params> BuscaCampoTipado(const QString& tabela, const QString& campo,
                                             const QString& campoChave, const QString& condicao,
                                             const QVariant& valor);
// A column of the configuration row; null when the table has no row.
QVariant LeConfiguracao(const QString& coluna);
// Next value of a sequence. A name that is empty or names no sequence the session can use raises
// "Sequence <name> não existe!"; any other failure reaches the caller as it is. A sequence counts
// in 64 bits, so the value is an integer: every digit of a key above 2^53 is kept.
qint64 ProximoSequencial(const QString& sequencia);
// The server's date and time.
QDateTime DataHoraServidor();
// The database user as the session logged in (the login, not an enabled role).
QString UsuarioBanco();
// Numeric id of the database user.
int CodigoUsuarioBanco();
// The session's current company.
QVariant EmpresaAtual();
// The installation's name in capitals.
QString NomeInstalacao();
// Company name in capitals; "<Todas>" for a code of 0 or less (no query); "" when unknown.
QString NomeEmpresa(double codigo);
QString RamoAtividadeEmpresa(double codigo);
// The current company's logo; a null image when the company has none (no row, no picture, or
// bytes that are not a picture). Database errors reach the caller.
QImage LogotipoEmpresa();
// The entity's active flag; 0 when the entity does not exist.
int EntidadeAtiva(double idEntidade);
// The user's text for a raw database message; the message itself when there is none.
QString TraduzMensagemErro(const QString& mensagem);
// True when an API whose name contains nomeApi has an address and a resource named nomeRecurso.
bool RecursoIntegracaoConfigurado(const QString& nomeApi, const QString& nomeRecurso);
// A new open query on "Data_Base" holding the statement, kept in `consulta`.
db::Query& AbreConsulta(std::unique_ptr<db::Query>& consulta, const QString& sql);

// --- Checks that stop the caller -------------------------------------------------------------

// Refuses (warning, then the silent abort) a user whose staff row does not allow CT-e billing.
void VerificaPermissaoManifestarCTe();
// True when the account and charging species have a homologation row; else warns and answers false.
bool VerificaHomologacaoBoleto(const QString& conta, double idEspecieCobranca,
                               double sequencialContaCorrente);
// Whether the user may run the action ("print", ...) on the form, as the database answers.
bool TemPermissao(const QString& acao, const QString& formulario);

// --- IN-list, audit and record state ---------------------------------------------------------

// The session's IN-list rows of a key. Each session sees and clears only its own rows.
void LimpaClausulaIn(int chave);
// One row under the key: numbers (int, short, byte, float, double) go to NUMERO, dates to DATA,
// texts to CARACTER; any other type (bool, 64-bit and unsigned integers, null, lists...)
// raises "Tipo de dado inválido!" and inserts nothing.
void InsereClausulaIn(int chave, const QVariant& valor);
// Writes the audit row when the configuration's "ativa_log_auditoria" is 0, the user is not
// the schema owner BREXA and AuditoriaAtiva is set. The row joins the caller's transaction (it
// never commits the caller's work). A row the server refuses (too long, a constraint or trigger of
// the log, no right to write it) is dropped so the clerk's action goes on; a statement the
// server cannot run and a lost connection reach the caller.
void GravaLogAuditoria(QString& observacao, const QString& acao, const QString& formulario);
// True when the current record has a change: modified blobs; in edit, a data field whose value
// differs from its old value (values, not their display texts: a mask or a display format
// neither invents nor hides a change); in insert, a data field that is not null. Calculated and
// lookup fields follow the data fields they are made of.
bool RegistroAlterado(const db::DataSet* consulta);
// Enables the deferral edit when the tax situation defers (diferimento -1: read it from the
// situation); otherwise disables it, zeroes its field and paints it with the menu colour.
void HabilitaDiferimento(const QString& codigoSituacao, QWidget* campo, db::Field* campoDados,
                         int diferimento);

// --- SQL text --------------------------------------------------------------------------------

// SubstituiTexto on every line of the query's SQL.
void SubstituiTextoSQL(db::Query& consulta, const QString& antigo, const QString& novo);
// Switches named optional sections on (ativar) or off. Off, a section N is one comment from
// "/*N(R)" to "N(R)*/" with its parameters written "::NAME"; on, it lies between
// "/*N(I)*/" and "/*N(F)*/" with ":NAME".
QString AlternaSecoesTexto(const QString& sql, const QStringList& secoes, bool ativar);
void AlternaSecoesSQL(db::Query& consulta, const QStringList& secoes, bool ativar);

// --- Controls --------------------------------------------------------------------------------

// The menu colour of read-only values.
QColor CorSomenteLeitura();
// Edits read-only (not habilita), other controls enabled := habilita, through the whole tree.
void HabilitaComponentes(QWidget* container, bool habilita);
// Edit-like controls through HabilitaEdicaoControle (1 = editable), buttons and check boxes
// enabled; grids are left as they are.
void HabilitaEdicaoComponentes(QWidget* container, int habilita);
// One edit-like control: editable (enabled, white, in the tab order) or read-only (menu
// colour, out of the tab order; memos stay reachable with Tab).
void HabilitaEdicaoControle(QWidget* controle, bool habilita);
void HabilitaEdicaoCampo(QWidget* controle, bool habilita);
// Brings every tab page on the way to the front and focuses the control.
void FocaControle(QWidget* campo);

// Asks for a file and writes the grid's rows (header captions, cells in their own types).
// A model alone gives all its columns; a view gives what the clerk sees: its visible columns in
// the order shown and its visible rows.
void ExportaGridExcel(const QAbstractItemModel& grid);
void ExportaGridExcel(const QTableView& grid);

// --- Transactions on a private connection ----------------------------------------------------

// Transaction options: the third value is the isolation level (0 unspecified, 1 dirty read,
// 2 read committed, 3 repeatable read, 4 snapshot, 5 serializable).
struct OpcoesTransacao {
    int opcao1 = 0;
    int opcao2 = 0;
    int isolamento = 2;
};
// A connection of its own made from "Data_Base"'s session parameters (SERVER NAME, USER NAME,
// PASSWORD, DEFAULT COMPANY), with the role and the company set; the caller owns it.
std::unique_ptr<db::Database> CriaConexaoPrivada(const QString& nome);
void IniciaTransacao(db::Database& conexao, const OpcoesTransacao& opcoes);
void ConfirmaTransacao(db::Database& conexao);
void DesfazTransacao(db::Database& conexao, const OpcoesTransacao& opcoes = {});
// Runs one statement in a unit of work of its own or, inside the caller's open unit, as part of it:
// the caller's commit stays the caller's.
void ExecutaGravando(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& binds);

} // namespace brexa::core
