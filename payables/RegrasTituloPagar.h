#pragma once
// The decisions of the payable-title screens that need no database and no widget: which criteria
// sections a search switches on and how its operator rewrites them, the search value, whether a
// title may be changed or deleted, the default species, the back-dating window of the emission
// date, the amount due today, the title number's clean-up and the control states of the editor
// (a map from control name to its state). Plain values in, plain values out.
#include "db/decimal.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace brexa::payables {

// --- Criteria of the list ------------------------------------------------------------------------

// The search fields of "&Campo", in their order (index = the numbered section).
const QStringList& CamposPesquisa();
// The operators: every field, and those of the number and date fields.
const QStringList& OperadoresTexto();
const QStringList& OperadoresNumero();
bool CampoNumericoOuData(int campo);

struct Criterios {
    double chave = 0;
    double empresa = 0;
    bool somenteProprios = false; // the user sees only the titles he created
    bool retornoPagfor = false;
    bool aberto = true, liquidado = false, vencido = false;
    int campoPesquisa = -1; // -1: no search text
};
// Every section name of the list, and those the criteria switch on.
const QStringList& TodasSecoes();
QStringList SecoesLigadas(const Criterios& c);

// The operator rewrite of the search: every "=" of each line holding the section's name becomes
// "LIKE" (Contendo, Iniciado, Finalizado) or the operator. Applied to the design text only, so a
// line is never rewritten twice. An operator outside the list raises nothing here: the caller
// checks it first with OperadorValido.
bool OperadorValido(int campo, const QString& operador);
QString AplicaOperadorPesquisa(const QString& sql, int campo, const QString& operador);

// Case of the search text: 0 capitals, 1 small letters, 2 as typed.
enum class Caixa { Maiuscula, Minuscula, Identico };
// The value bound to the field's parameter: text (with the wildcards of Contendo, Iniciado,
// Finalizado), an exact number (Chave, Valor) or a date. nullopt and `erro` when the text is not
// what the field takes.
std::optional<QVariant> ValorPesquisa(int campo, const QString& texto, Caixa caixa, const QString& operador,
                                      QString* erro);
// The parameter a search field binds.
QString ParametroPesquisa(int campo);

// --- Change and deletion -------------------------------------------------------------------------

// A title with an approval or a visa changes only when its company allows it (no parameter row: no).
bool TituloAlteravel(int existeAprovacao, int existeVisto, const QVariant& alteraTituloPagar);

enum class RecusaExclusao { Nenhuma, Origem, Aprovado, Vistado, Reprovado };
// vOrigem "O" (the browser never shown) skips the origin rule.
RecusaExclusao DecideExclusao(const QString& vOrigem, const QString& origem, bool aprovacaoPagamento, int aprovados,
                              int vistados, int reprovados);
QString TextoRecusaExclusao(RecusaExclusao r);

// --- Defaults and checks --------------------------------------------------------------------------

struct Especie {
    int sequencial = 0;
    QString codigo;
};
// DUP, then TIT, then the first other; {0, ""} when the user has none.
Especie EspeciePadrao(const QList<Especie>& permitidas);

// The emission dates a loose title may take: from today - dias to today, both inclusive.
struct JanelaEmissao {
    QDate inicio, fim;
};
JanelaEmissao JanelaEmissaoAvulso(const QDate& hoje, int dias);
bool EmissaoPermitida(const QDate& emissao, const QDate& hoje, int dias);

// --- Amounts ---------------------------------------------------------------------------------------

struct ValoresTitulo {
    db::Decimal valor, abatimento, multa, moraDiaria, valorJuros, desconto, descontoDiario, taxaBoleto;
    QString tipoDesconto; // "%" or "$"
    QDate dataBaixa, vencimentoOriginal, vencimento, dataDesconto;
};
// The amount due on `hoje` (the workstation's date): exact, unrounded. Without an original due
// date lateness counts from the due date; without either there is none.
db::Decimal ValorDevidoHoje(const ValoresTitulo& t, const QDate& hoje);

// --- Title number --------------------------------------------------------------------------------

QString SanitizaNumeroTitulo(const QString& texto);

// --- Control states of the editor --------------------------------------------------------------------

struct EstadoControle {
    bool habilitado = true;
    bool somenteLeitura = false;
    QString cor; // "" as it is, else clWindow, clMenu, clBtnFace
    int visivel = -1; // -1 as it is, 0 hidden, 1 shown
    bool operator==(const EstadoControle&) const = default;
};
using EstadosControles = QMap<QString, EstadoControle>;

struct EntradaControles {
    bool aprovacao = false;
    bool ativaOuDesativa = true;
    bool alteraDistribuicao = false;
    int replicacaoDados = 0;
    int alteraTituloPagar = 0; // ALTERA_TITULO_PAGAR of the company
};
// AtivaDesativaControle: the states it sets (nothing when aprovacao is set).
EstadosControles AtivaDesativaControle(const EntradaControles& e);

// Show step 10 of the editor: editability by mode and approval. Existing titles outside the
// approval of payments change nothing.
struct EntradaPasso10 {
    bool inclusao = false;
    bool aprovacaoPagamento = false;
    QString situacaoAprovacao, origem;
    bool cadastroContrato = false;
    int replicacaoDados = 0;
};
EstadosControles EstadosPasso10(const EntradaPasso10& e);
// Show step 21: in edit while the browser shows, the header's identity and amounts are locked.
EstadosControles EstadosPasso21(bool emEdicao, bool navegadorVisivel);
// Show step 22, once the header and the tabs of a title of a closed invoice or of a taxed title are
// locked: the cost line may still be modified but not added, deleted or split into installments; a
// closed invoice also locks the discount, a taxed title keeps its observations and occurrences.
EstadosControles EstadosPasso22(bool notaFechada);

// Show step 13, billing by "METODO_C": whether the local company becomes editable (nullopt leaves
// it as it is) and whether the supplier does.
struct EntradaPasso13 {
    bool metodoC = false;
    bool recnoNaLinha = false; // the row's NUMERO_RECNO_DATAFLEX is filled in
    bool inclusao = false, edicao = false;
    bool recnoGravado = false;  // the stored title's NUMERO_RECNO_DATAFLEX
    std::optional<int> dias;     // original due date less the server's date; none without a stored title
    bool titulo = false;         // the browser's `titulo`
    QString situacaoGravada;     // the stored SITUACAO_APROVACAO
};
struct Passo13 {
    std::optional<bool> local;
    bool fornecedor = false;
    bool operator==(const Passo13&) const = default;
};
Passo13 EstadosPasso13(const EntradaPasso13& e);

// Origin group items in the order of the group: with academic titles eight, otherwise seven.
QStringList ItensOrigem(bool academico);
QString ValorOrigem(bool academico, int item);
int ItemOrigem(bool academico, const QString& valor);
// desabilita_origem_avulso: only for 'D' and 'P' while the browser is showing; nullopt leaves the
// items as they are.
std::optional<QList<bool>> DesabilitaOrigemAvulso(const QList<bool>& atuais, bool navegadorVisivel,
                                                  const QString& origem);
// habilita_origem_previsao: in edit, origin 'P', approval 'N' or 'V'.
std::optional<QList<bool>> HabilitaOrigemPrevisao(const QList<bool>& atuais, bool emEdicao, const QString& origem,
                                                  const QString& situacaoAprovacao, bool cadastroContrato);

class TextosRegrasTitulo {
    Q_DECLARE_TR_FUNCTIONS(TextosRegrasTitulo)
};

} // namespace brexa::payables
