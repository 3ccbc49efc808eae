// The goods items of an incoming invoice seen from outside: the tax arithmetic as tables of plain
// values, then the item list and the item form on a database of their own (the invoice form opens
// the item form; what the clerk types, saves or gets refused is read back from the screens and from
// the server).
#include "invoices/ItensNotaEntrada.h"
#include "invoices/TF_NotasEntrada.h"
#include "invoices/TF_NotasEntradaDetalhe.h"
#include "invoices/TF_NotasEntradaDetalheItem.h"
#include "invoices/tributos/Tributos.h"

#include "boundfixture.h"
#include "notas_fixture.h"
#include "quandoabrir.h"

#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/fieldlink.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <ctime>

#include <functional>
#include <map>
#include <stdexcept>

namespace t = brexa::invoices::tributos;

namespace {

// Parses a decimal literal used by the tables and test bodies. Text that deTexto cannot read
// throws std::invalid_argument carrying that text, so a mistyped amount stops the case instead of
// becoming zero or an empty value.
t::Decimal Dx(const char* texto) {
    const auto d = t::Decimal::deTexto(std::string_view(texto));
    if (!d) throw std::invalid_argument(texto);
    return *d;
}

// The amounts of the item by name, for the tables' expectations.
const std::map<QString, t::Decimal t::ItemEntrada::*>& membrosItem() {
    // Built once, on the first call, as a function-local static. The pointers to members let
    // confereItem read any of these Decimal fields from its name; a name missing from this map
    // makes confereItem fail with that name instead of skipping the field.
    static const std::map<QString, t::Decimal t::ItemEntrada::*> m = {
        {"ICMS", &t::ItemEntrada::ICMS},
        {"REDUCAO_ICMS", &t::ItemEntrada::REDUCAO_ICMS},
        {"BASE_CALCULO_ICMS", &t::ItemEntrada::BASE_CALCULO_ICMS},
        {"VALOR_ICMS_NFE", &t::ItemEntrada::VALOR_ICMS_NFE},
        {"VALOR_DESONERACAO", &t::ItemEntrada::VALOR_DESONERACAO},
        {"IPI", &t::ItemEntrada::IPI},
        {"BASE_CALCULO_IPI", &t::ItemEntrada::BASE_CALCULO_IPI},
        {"VALOR_IPI_NFE", &t::ItemEntrada::VALOR_IPI_NFE},
        {"BASE_CALCULO_PIS", &t::ItemEntrada::BASE_CALCULO_PIS},
        {"BASE_CALCULO_COFINS", &t::ItemEntrada::BASE_CALCULO_COFINS},
        {"VALOR_PIS_NFE", &t::ItemEntrada::VALOR_PIS_NFE},
        {"VALOR_COFINS_NFE", &t::ItemEntrada::VALOR_COFINS_NFE},
        {"BASE_CALCULO_ISS", &t::ItemEntrada::BASE_CALCULO_ISS},
        {"VALOR_ISS", &t::ItemEntrada::VALOR_ISS},
        {"VALOR_ICMS_ST", &t::ItemEntrada::VALOR_ICMS_ST},
        {"BASE_CALCULO_ICMS_ST", &t::ItemEntrada::BASE_CALCULO_ICMS_ST},
        {"BASE_CALCULO_ICMS_ST_RETIDO", &t::ItemEntrada::BASE_CALCULO_ICMS_ST_RETIDO},
        {"DIFAL_BASE_ICMS_DESTINO", &t::ItemEntrada::DIFAL_BASE_ICMS_DESTINO},
        {"DIFAL_VALOR_ICMS_DESTINO", &t::ItemEntrada::DIFAL_VALOR_ICMS_DESTINO},
        {"DIFAL_VALOR_ICMS_INICIO", &t::ItemEntrada::DIFAL_VALOR_ICMS_INICIO},
        {"DIFAL_VALOR_COMBATE_POBREZA", &t::ItemEntrada::DIFAL_VALOR_COMBATE_POBREZA},
        {"DIFAL_PERCENTUAL_PARTILHA", &t::ItemEntrada::DIFAL_PERCENTUAL_PARTILHA},
    };
    return m;
}

using Esperado = QList<QPair<QString, QString>>; // field, amount as text

// Checks only the fields the case lists, so any other field of the item may hold any value. Both
// sides go through texto(), so an expected "1000" and a computed 1000.00 compare as the same
// canonical text.
void confereItem(const t::ItemEntrada& item, const Esperado& esperado) {
    for (const auto& [campo, valor] : esperado) {
        const auto it = membrosItem().find(campo);
        QVERIFY2(it != membrosItem().end(), qPrintable(campo));
        // The field name is appended to both sides so that a mismatch shows which field it was,
        // e.g. "180 VALOR_ICMS_NFE" against "140.4 VALOR_ICMS_NFE".
        QCOMPARE((item.*(it->second)).texto() + " " + campo, Dx(qPrintable(valor)).texto() + " " + campo);
    }
}

// A control property the rules must set: "habilitado", "somenteLeitura", "marcado", "visivel"
// with 0 or 1, or "cor" with the colour's name.
struct ControleEsperado {
    // nome is the control's object name as the rules report it, propriedade picks which optional
    // state leControle reads, and valor is the expected text; "(nada)" means the rules left that
    // control or property unset.
    QString nome, propriedade, valor;
};
using Controles = QList<ControleEsperado>;

// Gives each colour the name used in the tables' "cor" column. A value outside the six cases falls
// out of the switch and yields an empty string, which no table expects.
QString nomeCor(t::Cor c) {
    switch (c) {
    case t::Cor::Janela:
        return "Janela";
    case t::Cor::Menu:
        return "Menu";
    case t::Cor::BordaInativa:
        return "BordaInativa";
    case t::Cor::FaceBotao:
        return "FaceBotao";
    case t::Cor::Branco:
        return "Branco";
    case t::Cor::Liberado:
        return "Liberado";
    }
    return {};
}

// Renders one property of one control as text. A control the rules never touched has no entry, so
// busca returns null and the result is "(nada)"; the same text stands for a property left unset,
// which lets a table assert that the rules left something alone. Booleans print as 0 or 1 and a
// font as its integer. An unknown property gives "(propriedade?)", so a misspelt column fails.
QString leControle(const t::EstadosControles& estados, const ControleEsperado& c) {
    const t::EstadoControle* e = estados.busca(c.nome);
    if (!e) return "(nada)";
    const auto b = [](const std::optional<bool>& v) { return v ? QString::number(*v) : QString("(nada)"); };
    if (c.propriedade == "habilitado") return b(e->habilitado);
    if (c.propriedade == "somenteLeitura") return b(e->somenteLeitura);
    if (c.propriedade == "marcado") return b(e->marcado);
    if (c.propriedade == "visivel") return b(e->visivel);
    if (c.propriedade == "cor") return e->cor ? nomeCor(*e->cor) : QString("(nada)");
    if (c.propriedade == "fonte") return e->fonte ? QString::number(int(*e->fonte)) : QString("(nada)");
    return "(propriedade?)";
}

// Only the listed controls are checked, and extra states in estados are ignored. The whole
// "name.property=value" string is compared, so a failure shows the control and the property at
// once.
void confereControles(const t::EstadosControles& estados, const Controles& esperado) {
    for (const auto& c : esperado)
        QCOMPARE(c.nome + "." + c.propriedade + "=" + leControle(estados, c),
                 c.nome + "." + c.propriedade + "=" + c.valor);
}

// Joins the texts with " | ". An empty list gives an empty string, which is what the tables write
// when no message is expected.
QString textos(const std::vector<t::Mensagem>& m) {
    QStringList l;
    for (const auto& x : m)
        l << x.texto;
    return l.join(" | ");
}

// The flags in their order as a string of 0 and 1 (pergunta first, atualiza_valor_desoneracao last).
QString flagsTexto(const t::FlagsSituacao& f) {
    QString s;
    // This order must match the array in flagsDe, so a string written in a table and read back
    // through flagsDe names the same flags. Eleven booleans give eleven characters.
    for (bool b :
         {f.pergunta, f.atualiza_base, f.atualiza_valor_imposto, f.atualiza_base_ipi, f.atualiza_valor_ipi,
          f.atualiza_base_pis_cofins, f.atualiza_base_iss, f.atualiza_valor_pis, f.atualiza_valor_cofins,
          f.atualiza_valor_iss, f.atualiza_valor_desoneracao})
        s += b ? '1' : '0';
    return s;
}

// Inverse of flagsTexto: position i sets the i-th flag, '1' meaning true and any other character
// false. For example, "00100000000" turns on only atualiza_valor_imposto. The string must hold at
// least eleven characters.
t::FlagsSituacao flagsDe(const char* s) {
    t::FlagsSituacao f;
    bool* campos[] = {&f.pergunta,
                      &f.atualiza_base,
                      &f.atualiza_valor_imposto,
                      &f.atualiza_base_ipi,
                      &f.atualiza_valor_ipi,
                      &f.atualiza_base_pis_cofins,
                      &f.atualiza_base_iss,
                      &f.atualiza_valor_pis,
                      &f.atualiza_valor_cofins,
                      &f.atualiza_valor_iss,
                      &f.atualiza_valor_desoneracao};
    for (int i = 0; i < 11; ++i)
        *campos[i] = s[i] == '1';
    return f;
}

// An item of 1000 in goods on an invoice of 1000, taxed at 18 % ICMS, 10 % IPI, 1.65/7.6 % PIS/COFINS.
t::ItemEntrada itemBase() {
    t::ItemEntrada i;
    i.VALOR_MERCADORIA = 1000;
    i.VALOR_TOTAL = 1000;
    i.CODIGO_SITUACAO_TRIBUTARIA = "000";
    i.ICMS = 18;
    i.SITUACAO_TRIBUTARIA_IPI = "00";
    i.IPI = 10;
    i.SITUACAO_TRIBUTARIA_PIS = "50";
    i.ALIQUOTA_PERCENTUAL_PIS = Dx("1.65");
    i.ALIQUOTA_PERCENTUAL_COFINS = Dx("7.6");
    // Only the ISS rate is set, not its base; the "ISS" case of situacaoDoItem expects a base of
    // 1000 and a value of 1000 × 5 % = 50.
    i.ALIQUOTA_ISS = 5;
    return i;
}

t::ContextoSituacao contextoBase() {
    t::ContextoSituacao c;
    // The header's goods total equals the item's 1000, so any amount prorated over the header
    // falls entirely on this item unless a case changes the total.
    c.cabecalho.TOTAL_PRODUTOS = 1000;
    // Each tax gets a row whose first field is 1. Cases replace a row to model another type, or
    // reset it to model a code missing from the tables.
    c.icms = t::LinhaSituacaoIcms{1, 0, 0, 0};
    c.ipi = t::LinhaSituacaoIpi{1, "E", 0};
    c.pisCofins = t::LinhaSituacaoPisCofins{1, "E", 0, 1};
    return c;
}

// One row of situacaoDoItem: the item and context handed to verifica_situacao, the eleven flags as
// text in flagsTexto order, how the question must be answered, and only the amounts and control
// states the case cares about.
struct CasoSituacao {
    t::ItemEntrada item;
    t::ContextoSituacao contexto;
    QString flags = "00000000000";
    int resposta = 0; // 0: the question must not be asked; 1 Yes; 2 No
    Esperado esperado;
    Controles controles;
};

// One row of liberacao: the click, the item and context before it, and what chkLiberadoICMSClick
// must return.
struct CasoLiberacao {
    t::CliqueLiberacao clique;
    t::ItemEntrada item;
    t::ContextoLiberacao contexto;
    QString liberados; // the eight release fields afterwards, in the order of the form's boxes
    // The object name the result must give as focus; empty when the click moves focus nowhere.
    QString foco;
    QString recalcula; // flags, or "-" when nothing is recomputed
    Controles controles;
};

// Eight characters in the order manual taxation, ICMS value, relief, IPI, PIS, COFINS, ISS and
// DIFAL base. For example, "00001100" means only the PIS and COFINS values are released.
QString liberadosTexto(const t::ItemEntrada& i) {
    QString s;
    for (bool b : {i.TRIBUTACAO_ALTERADA_MANUAL, i.LIBERADO_VALOR_ICMS_NFE, i.LIBERA_VALOR_DESONERACAO,
                   i.LIBERADO_VALOR_IPI_NFE, i.LIBERADO_VALOR_PIS_NFE, i.LIBERADO_VALOR_COFINS_NFE,
                   i.LIBERADO_VALOR_ISS, i.LIBERA_BASE_DIF_ALIQUOTA})
        s += b ? '1' : '0';
    return s;
}

// One row of difal: the item and calculation form passed to CalculaDifal, and banco, the pair the
// server stub returns to every call it receives.
struct CasoDifal {
    t::ItemEntrada item;
    QString forma;
    t::DifalBanco banco;
    Esperado esperado;
};

// One row of formaCalculoDifal. excecao and fornecedor are two-level optionals: an empty outer
// value means no row was found, while a present outer value with an empty inner one means a row
// whose form is null, as in the "fornecedor sem forma" row that expects "".
struct CasoFormaDifal {
    t::ItemDifal item;
    bool automatico = false;
    std::vector<t::ParametroDifal> parametros;
    std::optional<std::optional<QString>> excecao;
    std::optional<std::optional<QString>> fornecedor;
    QString forma;
};

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the case structs and the tax types as
// column values.
Q_DECLARE_METATYPE(CasoSituacao)
Q_DECLARE_METATYPE(CasoLiberacao)
Q_DECLARE_METATYPE(CasoDifal)
Q_DECLARE_METATYPE(CasoFormaDifal)
Q_DECLARE_METATYPE(t::ItemEntrada)
Q_DECLARE_METATYPE(t::ChamadaSituacao)
Q_DECLARE_METATYPE(t::CaixaLiberacao)
Q_DECLARE_METATYPE(Esperado)
Q_DECLARE_METATYPE(Controles)

// ---------------------------------------------------------------------------------------------------
// The item form on a database of its own

namespace {

using brexa::invoices::TF_NotasEntrada;
using brexa::invoices::TF_NotasEntradaDetalhe;
using brexa::invoices::TF_NotasEntradaDetalheItem;

// Invoice 10 (entered on 2018-11-04, a day whose midnight the zone skips) from a supplier of another
// state, with one goods item (1001) in every tax: ICMS 12 % on 1000, IPI 5 %, PIS/COFINS credited.
// The fiscal tables hold the codes the cases use.
const char* const kItens = R"SQL(
INSERT INTO brexa_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade');
INSERT INTO brexa_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
  VALUES (5, '7318.15.00', 'Parafusos');
INSERT INTO brexa_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal, tipo_material)
  VALUES (1, 'Parafuso sextavado', 'UN', 5, 'M');
INSERT INTO brexa_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) VALUES (1, 'UN', 1);
INSERT INTO brexa_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (1, 'Central', 1);
INSERT INTO brexa_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES
  (1102, 'Compra para comercialização', 'DE', 'E'), (2102, 'Compra de fora do estado', 'FE', 'E'),
  (6102, 'Venda para fora do estado', 'FE', 'S');
INSERT INTO brexa_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento)
VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0), ('010', 'Tributada com ST', 1, 1, 0, 0),
       ('020', 'Com redução de base', 1, 0, 1, 0), ('040', 'Isenta', 2, 0, 0, 0), ('051', 'Diferimento', 1, 0, 0, 1),
       ('060', 'ST cobrado anteriormente', 3, 0, 0, 0), ('090', 'Outras', 3, 0, 0, 0);
INSERT INTO brexa_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)
  VALUES ('00', 'Entrada com crédito', 'E', 1), ('03', 'Entrada não tributada', 'E', 2), ('50', 'Saída tributada', 'S', 1);
INSERT INTO brexa_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, incide_custo_medio, permite_pessoa_fisica)
VALUES (50, 'Crédito vinculado a receita tributada', 'E', 1, 1, 1), (70, 'Aquisição sem crédito', 'E', 2, 0, 1),
       (56, 'Crédito só de pessoa jurídica', 'E', 1, 1, 0);
INSERT INTO brexa_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO brexa_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (101, 'Alíquota básica');
INSERT INTO brexa_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1102), (1, 2102);
INSERT INTO brexa_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (101, 1102), (101, 2102);
INSERT INTO brexa_fis.formato_icms_st_retido (codigo, descricao)
  VALUES (1, 'ICMS/ST retido anteriormente'), (2, 'ICMS/ST apurado na entrada');
UPDATE brexa_mat.nota_entrada SET total_produtos = 1000, valor_total = 1000, data_baixa_divergencia = '2018-11-04 00:00:00'
 WHERE sequencial_nota_entrada = 10;
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, ncm, quantidade,
   quantidade_conversao, quantidade_und, codigo_unidade_medida, unidade_entrada, valor_unitario_item, valor_mercadoria,
   valor_total, valor_unitario, codigo_natureza_operacao, codigo_base_credito, codigo_tipo_credito,
   codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, valor_icms_destacado_nfe,
   situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe, situacao_tributaria_pis, credita_pis, credita_cofins,
   aliquota_pis, aliquota_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis,
   base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, base_diferencial_aliquota, valor_diferencial_aliquota)
VALUES (1001, 10, 1, 1, '73181500', 10, 10, 10, 'UN', 'UN', 100, 1000, 1000, 90.75, 2102, 1, 101,
        '000', 12, 1000, 120, 120, '00', 5, 1000, 50, 50, 1, 1, 1.65, 7.6, 1.65, 7.6, 1000, 1000, 16.5, 76, 1000, 0);
-- A line of the invoice's taxes as the server left it: regenerating the lines takes it away.
INSERT INTO brexa_mat.tributacao_entrada
  (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, aliquota, origem)
  VALUES (10, 1, 1, 2102, 99, 'A');
)SQL";

// The tax lines of the server fail to generate.
const char* const kFalhaTributacao = R"SQL(
CREATE FUNCTION public.recusa_tributacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'Tributação recusada pelo servidor';
END $$;
CREATE TRIGGER recusa_tributacao BEFORE INSERT ON brexa_mat.tributacao_entrada
  FOR EACH ROW EXECUTE FUNCTION public.recusa_tributacao();
)SQL";

// A database of the case's own, the browser on it and the messages the clerk is shown.
struct Cenario {
    // The scenario's own database. m_tdb is the second session that valor and executa use, and
    // m_conn is the connection whose transaction state the form tests read through libpq.
    BoundFixture banco;
    // Records every box shown and supplies the answers set with answer(); erros() reads its
    // records.
    std::shared_ptr<brexa::RecordingMessageService> mensagens =
        std::make_shared<brexa::RecordingMessageService>();
    // Declared after mensagens, so the language's member order builds it from a recorder that
    // already exists. It lives exactly as long as the scenario.
    brexa::ScopedMessageService servico{mensagens};
    // Held by unique_ptr so the destructor can drop the browser before the database goes.
    std::unique_ptr<TF_NotasEntrada> navegador;

    // The fixture, kItens and the case's extra SQL are bound as one script with extra last, so an
    // UPDATE or DELETE in extra acts on rows kItens has just inserted. The browser is created only
    // after the data is in place.
    explicit Cenario(const QString& extra = {}) {
        banco.bindAfter(QString::fromUtf8(brexa::teste::kFixture) + QString::fromUtf8(kItens) + extra);
        navegador = std::make_unique<TF_NotasEntrada>();
    }
    // The browser is destroyed explicitly before release(), so no form still holds data sets when
    // the database is released.
    ~Cenario() {
        navegador.reset();
        banco.release();
    }
    // What is committed, read on another session.
    QString valor(const QString& sql) const { return banco.m_tdb.value(sql); }
    // Runs SQL on the same second session as valor. falhaNaTributacaoDesfazTudo uses it to create
    // the refusing trigger after the scenario is built and before any form opens.
    void executa(const QString& sql) const { banco.m_tdb.exec(sql); }

    // The browser on the period of the invoice, on its row.
    bool abreNota(qint64 chave) {
        // FormShow runs under guard, and its result is ignored here. The period set next is wide
        // enough to hold every invoice the cases insert.
        brexa::guard([&] { navegador->FormShow(); });
        navegador->AdrockDateTimeEdit1->setDate(QDate(2018, 1, 1));
        navegador->AdrockDateTimeEdit2->setDate(QDate(2030, 12, 31));
        // A query that fails returns false at once, so naNota's QVERIFY2 prints the recorded
        // messages instead of a bare failure to find the row.
        if (!brexa::guard([&] { navegador->b_executaClick(); })) return false;
        // locate's result tells whether invoice chave is among the listed rows; naNota needs it to
        // be the current row when the detail form opens.
        return navegador->Q_Nota_Entrada->locate("SEQUENCIAL_NOTA_ENTRADA", chave);
    }

    // The invoice form opened on the invoice by the browser's change command, `passo` on it; the form
    // is then left without saving anything more.
    void naNota(qint64 nota, std::function<void(TF_NotasEntradaDetalhe&)> passo) {
        // On failure the recorded messages are printed, and they usually explain why the browser's
        // query failed.
        QVERIFY2(abreNota(nota), qPrintable(mensagens->texts().join(" | ")));
        bool abriu = false;
        // The callback is registered before the form is opened. Inside it passo runs on the live
        // form, then "No" is set as the answer before B_Sair is clicked, so a question about
        // unsaved changes raised by the exit is refused and nothing more is saved.
        quandoAbrir<TF_NotasEntradaDetalhe>([&](TF_NotasEntradaDetalhe* f) {
            abriu = true;
            passo(*f);
            mensagens->answer(brexa::MsgDlgBtn::No);
            f->B_Sair->click();
        });
        // The detail form opens on the browser's current row, the one abreNota located.
        brexa::guard(
            [&] { brexa::invoices::AbreNotaEntradaDetalhe(*navegador->Q_Nota_Entrada, false, false); });
        // abriu proves the callback ran; without this check, a form that never opened would
        // silently skip every check inside passo.
        QVERIFY(abriu);
    }

    // "Modifica" on the item of the invoice, `passo` on the item form, which is then left.
    void noItem(qint64 nota, qint64 item, std::function<void(TF_NotasEntradaDetalheItem&)> passo) {
        // Runs inside naNota: the item is located in the invoice form's item list, the item-form
        // callback is registered, and then the change command is clicked, so passo runs while both
        // forms are open.
        bool abriu = false;
        naNota(nota, [&](TF_NotasEntradaDetalhe& f) {
            QVERIFY(f.itemEntrada()->locate("SEQUENCIAL_ITEM_ENTRADA", item));
            quandoAbrir<TF_NotasEntradaDetalheItem>([&](TF_NotasEntradaDetalheItem* i) {
                abriu = true;
                // Making the item form the active window lets focus and field exits behave as they
                // do for a clerk, and digita and focoEm depend on that.
                QApplication::setActiveWindow(i);
                passo(*i);
                // A save that succeeded has already closed the form. Only a form still visible is
                // left through B_Sair with "No" as the answer, which discards its unsaved edits.
                if (i->isVisible()) {
                    mensagens->answer(brexa::MsgDlgBtn::No);
                    i->B_Sair->click();
                }
            });
            brexa::guard([&f] { f.itensNota()->b_modifica_itemClick(); });
        });
        // Checked after naNota returns, so a change command that opened no item form fails the
        // case.
        QVERIFY(abriu);
    }

    // The messages of error and warning boxes shown so far.
    QStringList erros() const {
        // Besides errors and warnings, the list takes Information and Custom boxes, in recorded
        // order. The cases compare it with an empty list or look at its last entry.
        QStringList l;
        for (const auto& r : mensagens->records())
            if (r.type == brexa::MsgDlgType::Error || r.type == brexa::MsgDlgType::Warning ||
                r.type == brexa::MsgDlgType::Information || r.type == brexa::MsgDlgType::Custom)
                l << r.text;
        return l;
    }
    // The stored item row as the server shows it.
    QString linha(qint64 item) const {
        // The whole row as one JSON text, so comparing it before and after an action detects a
        // change in any column.
        return valor(QString("SELECT row_to_json(i)::text FROM brexa_mat.item_entrada i WHERE "
                             "sequencial_item_entrada = %1")
                         .arg(item));
    }
};

// Types the text into the form's edit as the clerk does (entering it first) and leaves it; false
// when the exit was refused.
bool digita(QWidget* janela, const char* nome, const QString& texto) {
    auto* e = janela->findChild<QLineEdit*>(nome);
    // A missing edit is reported as a warning and counts as a refused exit.
    if (!e) {
        qWarning("edit %s not found", nome);
        return false;
    }
    // The edit is brought to the front and pending events are processed before typing, so the keys
    // reach an edit the clerk could see.
    brexa::widgets::FieldLink::bringToFront(e);
    QApplication::processEvents();
    // Selecting everything makes the typed text replace the current value instead of being
    // inserted into it.
    e->selectAll();
    QTest::keyClicks(e, texto);
    // tryExit runs the field's exit handling, and digita returns its answer, so a refused value
    // such as an unregistered code gives false.
    return brexa::widgets::FieldLink::of(e)->tryExit();
}

// A click of the clerk on the box of a check box.
void clica(QWidget* caixa) {
    // Clicks six pixels from the left edge at mid-height, where the indicator box sits, rather
    // than at the widget's centre over its caption.
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
}

// The object name of the page in front, or empty when the tab widget has none; the refusal cases
// compare it with the tax tab that must come forward.
QString abaAtual(const TF_NotasEntradaDetalheItem& i) {
    return i.PageControl2->currentWidget() ? i.PageControl2->currentWidget()->objectName() : QString();
}

QString campo(const TF_NotasEntradaDetalheItem& i, const char* nome) {
    return i.MainTable->fieldByName(nome).asDecimal().toString();
}

} // namespace

// Each slot with a _data twin runs once per row the twin adds. The first group calls the tax
// functions on plain values; the second drives the forms on a Cenario built inside each slot.
class TstExternoItens : public QObject {
    Q_OBJECT

private slots:
    // --- tax arithmetic over plain values ---
    void arredondamentos_data();
    void arredondamentos();
    void valorMercadoria_data();
    void valorMercadoria();
    void valorUnitarioDoValor_data();
    void valorUnitarioDoValor();
    void custoDeUmaLinha_data();
    void custoDeUmaLinha();
    void custoMedioNaCadeia_data();
    void custoMedioNaCadeia();
    void quantidadeEstoque_data();
    void quantidadeEstoque();
    void creditoPisCofins();
    void situacaoDoItem_data();
    void situacaoDoItem();
    void flagsDosChamadores_data();
    void flagsDosChamadores();
    void situacaoIcms_data();
    void situacaoIcms();
    void situacaoIpi_data();
    void situacaoIpi();
    void situacaoPisCofins_data();
    void situacaoPisCofins();
    void respostasSimples();
    void liberacao_data();
    void liberacao();
    void liberacoesRetiradas_data();
    void liberacoesRetiradas();
    void cfopEstado_data();
    void cfopEstado();
    void creditosDoCfop_data();
    void creditosDoCfop();
    void difal_data();
    void difal();
    void difalSemDivisaoPorZero();
    void formaCalculoDifal_data();
    void formaCalculoDifal();

    // --- the item list and the item form on the database ---
    void gravacaoDoItem();
    void falhaNaTributacaoDesfazTudo();
    void semAlteracaoNaoRegenera();
    void recusasAoGravar_data();
    void recusasAoGravar();
    void codigosVinculados_data();
    void codigosVinculados();
    void limitesVoltamComoForam();
    void cadeiaCircularTermina();
    void formatosDaLista_data();
    void formatosDaLista();
    void liberacaoSemSituacao();

public:
    // QTEST_MAIN calls this static before it creates the application, so the zone set here is in
    // force for everything the slots read and write.
    static void initMain();
};

// ---------------------------------------------------------------------------------------------------
// Rounding

void TstExternoItens::arredondamentos_data() {
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("casas");
    QTest::addColumn<QString>("servidor"); // halves away from zero
    QTest::addColumn<QString>("memoria");  // halves to even
    // 1.125 at two places: away from zero gives 1.13, while halves to even keep the even 2 and
    // give 1.12. With 1.135 both modes give 1.14, since 4 is the even neighbour.
    QTest::newRow("1.125") << "1.125" << 2 << "1.13"
                           << "1.12";
    QTest::newRow("1.135") << "1.135" << 2 << "1.14"
                           << "1.14";
    QTest::newRow("-1.125") << "-1.125" << 2 << "-1.13"
                            << "-1.12";
    // 0.005 becomes 0.01 away from zero but 0 to even, 0 being the even neighbour.
    QTest::newRow("0.005") << "0.005" << 2 << "0.01"
                           << "0";
    QTest::newRow("2.5 inteiro") << "2.5" << 0 << "3"
                                 << "2";
    QTest::newRow("quatro casas") << "1.23455" << 4 << "1.2346"
                                  << "1.2346";
    // Rounding the half carries into a fourteenth integer digit, 10000000000000, in both modes.
    QTest::newRow("13 digitos") << "9999999999999.995" << 2 << "10000000000000"
                                << "10000000000000";
}

// Both functions take the same decimal and number of places; only the treatment of an exact half
// differs, as the two expected columns show.
void TstExternoItens::arredondamentos() {
    QFETCH(QString, valor);
    QFETCH(int, casas);
    QFETCH(QString, servidor);
    QFETCH(QString, memoria);
    QCOMPARE(t::Redonda(Dx(qPrintable(valor)), casas).texto(), Dx(qPrintable(servidor)).texto());
    QCOMPARE(t::RedondaValores(Dx(qPrintable(valor)), casas).texto(), Dx(qPrintable(memoria)).texto());
}

// ---------------------------------------------------------------------------------------------------
// Values, quantities and unit cost

void TstExternoItens::valorMercadoria_data() {
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("percentual");
    QTest::addColumn<QString>("desconto");
    QTest::addColumn<QString>("mercadoria"); // "-": the field keeps its value
    QTest::newRow("sem desconto") << "10"
                                  << "3"
                                  << "0"
                                  << "0"
                                  << "30";
    // 10 × 3 = 30 less 10 % gives 27; the value discount of 5 is then not applied, since the row
    // expects 27 and not 22.
    QTest::newRow("desconto percentual") << "10"
                                         << "3"
                                         << "10"
                                         << "5"
                                         << "27";
    // With the percentage at zero the value discount applies: 30 − 5 = 25.
    QTest::newRow("desconto em valor") << "10"
                                       << "3"
                                       << "0"
                                       << "5"
                                       << "25";
    // 0.3333333 × 3 = 0.9999999, which is 1 at two places.
    QTest::newRow("bruto arredondado pelo servidor") << "0.3333333"
                                                     << "3"
                                                     << "0"
                                                     << "0"
                                                     << "1";
    // 1.005 rounds up to 1.01: the half goes away from zero, as in the server's rounding.
    QTest::newRow("meio centavo para cima") << "1.005"
                                            << "1"
                                            << "0"
                                            << "0"
                                            << "1.01";
    // 2.5 × 1.2345 = 3.08625, rounded to 3.09.
    QTest::newRow("quantidade de 4 casas") << "2.5"
                                           << "1.2345"
                                           << "0"
                                           << "0"
                                           << "3.09";
    QTest::newRow("desconto de 100%") << "10"
                                      << "1"
                                      << "100"
                                      << "0"
                                      << "0";
    // A zero price, and in the next row a zero quantity, yield no value at all, so the stored
    // goods value is kept.
    QTest::newRow("preco zero mantem") << "0"
                                       << "5"
                                       << "0"
                                       << "0"
                                       << "-";
    QTest::newRow("quantidade zero mantem") << "10"
                                            << "0"
                                            << "0"
                                            << "0"
                                            << "-";
    // 99999999.9999999 × 99999.9999 rounds to 9999999989999.99, still within thirteen integer
    // digits.
    QTest::newRow("limite de 13 digitos") << "99999999.9999999"
                                          << "99999.9999"
                                          << "0"
                                          << "0"
                                          << "9999999989999.99";
}

void TstExternoItens::valorMercadoria() {
    QFETCH(QString, unitario);
    QFETCH(QString, quantidade);
    QFETCH(QString, percentual);
    QFETCH(QString, desconto);
    QFETCH(QString, mercadoria);
    t::ItemEntrada i;
    i.VALOR_UNITARIO_ITEM = Dx(qPrintable(unitario));
    i.QUANTIDADE_CONVERSAO = Dx(qPrintable(quantidade));
    i.PERCENTUAL_DESCONTO_ITEM = Dx(qPrintable(percentual));
    i.VALOR_DESCONTO_ITEM = Dx(qPrintable(desconto));
    // Valor_Total_Item returns an optional: empty when the goods value must stay as it is, the new
    // value otherwise.
    const auto r = t::Valor_Total_Item(i);
    if (mercadoria == "-") {
        QVERIFY(!r);
    } else {
        QVERIFY(r);
        QCOMPARE(r->texto(), Dx(qPrintable(mercadoria)).texto());
    }

    // The total adds 100 + 10.01 + 0.0001 and keeps all four places, 110.0101, instead of rounding
    // to cents.
    i.VALOR_MERCADORIA = 100;
    i.VALOR_IPI = Dx("10.01");
    i.VALOR_ICMS_ST = Dx("0.0001");
    QCOMPARE(t::Valor_Total(i).texto(), QString("110.0101"));
}

void TstExternoItens::valorUnitarioDoValor_data() {
    QTest::addColumn<QString>("mercadoria");
    QTest::addColumn<QString>("unitario");
    QTest::addColumn<QString>("percentual");
    QTest::addColumn<QString>("desconto");
    QTest::addColumn<QString>("quantidade");
    QTest::addColumn<QString>("resultado"); // 7 places, or "-" when the unit price stays
    // 90 after a 10 % discount comes from 100 gross, and 100 / 3 = 33.3333333 at seven places.
    QTest::newRow("desconto percentual") << "90"
                                         << "0"
                                         << "10"
                                         << "0"
                                         << "3"
                                         << "33.3333333";
    // The value discount is added back before dividing: (90 + 10) / 2 = 50.
    QTest::newRow("desconto em valor") << "90"
                                       << "0"
                                       << "0"
                                       << "10"
                                       << "2"
                                       << "50.0000000";
    // A negative price is recomputed: 90 / 4 = 22.5.
    QTest::newRow("preco negativo refeito") << "90"
                                            << "-1"
                                            << "0"
                                            << "0"
                                            << "4"
                                            << "22.5000000";
    // A positive price is kept, so no value comes back.
    QTest::newRow("preco positivo fica") << "90"
                                         << "5"
                                         << "0"
                                         << "0"
                                         << "3"
                                         << "-";
    QTest::newRow("sem mercadoria") << "0"
                                    << "0"
                                    << "0"
                                    << "0"
                                    << "3"
                                    << "-";
    // A zero quantity here, or a 100 % discount in the next row, would leave nothing to divide by;
    // both rows expect no value.
    QTest::newRow("quantidade zero") << "90"
                                     << "0"
                                     << "0"
                                     << "0"
                                     << "0"
                                     << "-";
    QTest::newRow("desconto de 100%") << "90"
                                      << "0"
                                      << "100"
                                      << "0"
                                      << "3"
                                      << "-";
}

void TstExternoItens::valorUnitarioDoValor() {
    QFETCH(QString, mercadoria);
    QFETCH(QString, unitario);
    QFETCH(QString, percentual);
    QFETCH(QString, desconto);
    QFETCH(QString, quantidade);
    QFETCH(QString, resultado);
    t::ItemEntrada i;
    i.VALOR_MERCADORIA = Dx(qPrintable(mercadoria));
    i.VALOR_UNITARIO_ITEM = Dx(qPrintable(unitario));
    i.PERCENTUAL_DESCONTO_ITEM = Dx(qPrintable(percentual));
    i.VALOR_DESCONTO_ITEM = Dx(qPrintable(desconto));
    i.QUANTIDADE_CONVERSAO = Dx(qPrintable(quantidade));
    std::optional<t::Decimal> r;
    // An exception from the calculation becomes a QFAIL carrying its message.
    try {
        r = t::Valor_Unitario_Item(i);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    if (resultado == "-") {
        QVERIFY(!r);
    } else {
        QVERIFY(r);
        QCOMPARE(r->texto(7), resultado);
    }
}

// One row of 1000 on an invoice of 2000 with discount 100, expenses 50 and freight 30 (half of each
// falls on the row), stock discount 10, surcharge 2 %, ICMS 12 %, IPI 10 % (100), PIS 16.50,
// COFINS 76, ICMS-ST 30 and a DIFAL of 40.
void TstExternoItens::custoDeUmaLinha_data() {
    QTest::addColumn<t::ItemEntrada>("linha");
    QTest::addColumn<QString>("custo");
    t::ItemEntrada l;
    l.VALOR_MERCADORIA = 1000;
    l.VALOR_IPI = 100;
    l.TOTAL_PRODUTOS_NOTA = 2000;
    l.DESCONTOS_NOTA = 100;
    l.DESPESAS_ACESSORIAS_NOTA = 50;
    l.FRETE_NOTA = 30;
    l.VALOR_DESCONTO = 10;
    l.PERCENTUAL_ACRESCIMO = 2;
    l.VALOR_ACRESCIMO = 999; // the percentage wins
    l.ICMS = 12;
    l.IPI = 10;
    l.VALOR_PIS_NFE = Dx("16.5");
    l.VALOR_COFINS_NFE = 76;
    l.VALOR_ICMS_ST = 30;
    l.VALOR_DIFERENCIAL_ALIQUOTA = 40;
    // The expected 1130 adds up as 1000, then −50 + 25 + 15 for the half shares, −10 discount, +20
    // for 2 % of 1000, +100 IPI and +30 ICMS-ST; the sum leaves out the DIFAL of 40.
    QTest::newRow("sem creditos") << l << "1130";
    t::ItemEntrada c = l;
    c.CREDITA_ICMS = c.CREDITA_IPI = c.CREDITA_PIS = c.CREDITA_COFINS = c.CREDITA_DIFERENCIAL_ALIQUOTA = true;
    c.CREDITA_ICMS_ST = true; // the ST enters the cost whatever the flag says
    QTest::newRow("todos os creditos") << c << "862.3";
    t::ItemEntrada r = l;
    r.CREDITA_ICMS = true;
    r.REDUCAO_ICMS = 50;
    // The ICMS credited with half the base reduced is 1130 − 1072.4 = 57.6.
    QTest::newRow("reducao de 50%") << r << "1072.4";
    r.REDUCAO_ICMS = 100;
    // A 100 % reduction leaves nothing to credit, so the cost is the same 1130 as without credits.
    QTest::newRow("reducao de 100% nao credita") << r << "1130";
    t::ItemEntrada z = l;
    z.TOTAL_PRODUTOS_NOTA = 0;
    // With a zero invoice total nothing is prorated: 1130 + 50 − 25 − 15 = 1140.
    QTest::newRow("nota sem produtos nao rateia") << z << "1140";
    t::ItemEntrada p = l;
    p.PERCENTUAL_DESCONTO = 5; // 50 instead of the value 10
    p.PERCENTUAL_ACRESCIMO = 0;
    p.VALOR_ACRESCIMO = Dx("0.01");
    // 1000 − 10 (net shares) − 50 (5 % discount) + 0.01 + 100 + 30 = 1070.01.
    QTest::newRow("desconto percentual, acrescimo em valor") << p << "1070.01";
}

// CustoItemNota takes the whole line and returns only the cost; comparing through texto makes
// trailing zeros irrelevant.
void TstExternoItens::custoDeUmaLinha() {
    QFETCH(t::ItemEntrada, linha);
    QFETCH(QString, custo);
    QCOMPARE(t::CustoItemNota(linha).texto(), Dx(qPrintable(custo)).texto());
}

// Invoices 1 (the original) and 2 (its complement) of supplier 100 in company 1.
void TstExternoItens::custoMedioNaCadeia_data() {
    QTest::addColumn<qint64>("editada");
    QTest::addColumn<QString>("cadeia"); // "": none, "12": 2 complements 1, "circular", "sem-linha"
    QTest::addColumn<QString>("quantidadeEditada");
    QTest::addColumn<QString>("unitario");
    // Without a chain only invoice 1 counts: 100 / 4 = 25.
    QTest::newRow("sem complemento") << qint64(1) << ""
                                     << "4"
                                     << "25";
    // A zero quantity is replaced by 1 as divisor: 100 / 1 = 100.
    QTest::newRow("quantidade zero divide por 1") << qint64(1) << ""
                                                  << "0"
                                                  << "100";
    // Both invoices count: (100 + 20) / (4 + 0) = 30, whether invoice 1 or invoice 2 is edited.
    QTest::newRow("original da cadeia") << qint64(1) << "12"
                                        << "4"
                                        << "30";
    QTest::newRow("complemento da cadeia") << qint64(2) << "12"
                                           << "0"
                                           << "30";
    // Invoice 2 has no row for the material, so only invoice 1's 100 / 4 = 25 remains.
    QTest::newRow("nota sem o material") << qint64(1) << "sem-linha"
                                         << "4"
                                         << "25";
    // Each invoice is counted once although the links loop, giving 30 again.
    QTest::newRow("complementos circulares") << qint64(1) << "circular"
                                             << "4"
                                             << "30";
}

void TstExternoItens::custoMedioNaCadeia() {
    QFETCH(qint64, editada);
    QFETCH(QString, cadeia);
    QFETCH(QString, quantidadeEditada);
    QFETCH(QString, unitario);

    // The stored rows: invoice 1 holds 100 for 4 units, invoice 2 adds 20 in value only.
    t::ItemEntrada linha1, linha2;
    linha1.VALOR_MERCADORIA = 100;
    linha1.QUANTIDADE_UND = 4;
    linha2.VALOR_MERCADORIA = 20;
    linha2.QUANTIDADE_UND = 0;
    const auto nota = [](qint64 n) { return t::NotaCadeia{n, 1, 100, false}; };
    // Every callback counts a call and throws past 200, so a walk that keeps following the loop
    // ends as a failure carrying this message.
    int chamadas = 0;
    const auto conta = [&chamadas] {
        if (++chamadas > 200) throw std::runtime_error("a cadeia de complementos não termina");
    };
    t::CadeiaComplemento c;
    // complementar goes forward from an invoice to the one complementing it, and origem goes back
    // to the one it complements. In the circular case, invoices 1 and 2 each point at the other in
    // both directions.
    c.complementar = [&](const t::NotaCadeia& n) -> std::optional<t::NotaCadeia> {
        conta();
        if (cadeia == "12" || cadeia == "sem-linha")
            return n.sequencial == 1 ? std::optional(nota(2)) : std::nullopt;
        if (cadeia == "circular") return nota(n.sequencial == 1 ? 2 : 1);
        return std::nullopt;
    };
    c.origem = [&](const t::NotaCadeia& n) -> std::optional<t::NotaCadeia> {
        conta();
        if (cadeia == "12" || cadeia == "sem-linha")
            return n.sequencial == 2 ? std::optional(nota(1)) : std::nullopt;
        if (cadeia == "circular") return nota(n.sequencial == 1 ? 2 : 1);
        return std::nullopt;
    };
    // Returns the stored row of the material for an invoice; in the "sem-linha" case invoice 2 has
    // none.
    c.itemDaNota = [&](qint64 s) -> std::optional<t::ItemEntrada> {
        conta();
        if (cadeia == "sem-linha" && s == 2) return std::nullopt;
        return s == 1 ? linha1 : linha2;
    };

    // The item being edited carries its unsaved values: the same as its stored row here.
    t::ItemEntrada item = editada == 1 ? linha1 : linha2;
    item.QUANTIDADE_UND = Dx(qPrintable(quantidadeEditada));
    t::CabecalhoNota cab;
    cab.CODIGO_EMPRESA = 1;
    t::CustoMedio r;
    try {
        // The edited invoice, its unsaved item, the header and the chain callbacks go in; the
        // average unit cost comes out.
        r = t::Valor_Unitario(nota(editada), item, cab, c);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    QCOMPARE(r.VALOR_UNITARIO.texto(), Dx(qPrintable(unitario)).texto());
    // copiaCabecalho is expected to be set in every row.
    QVERIFY(r.copiaCabecalho);
}

void TstExternoItens::quantidadeEstoque_data() {
    QTest::addColumn<QString>("und");
    QTest::addColumn<QString>("conversao");
    QTest::addColumn<QString>("qtdeConv");
    QTest::addColumn<QString>("qtdeOld");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("novaUnd"); // "-": unchanged
    QTest::addColumn<QString>("novoConv");
    QTest::addColumn<bool>("recusa");
    // Zero and negative stock quantities are refused for an empty type and for "M", while the "S"
    // row accepts zero.
    QTest::newRow("zero recusado") << "0"
                                   << "5"
                                   << "0"
                                   << "5"
                                   << ""
                                   << "-"
                                   << "0" << true;
    QTest::newRow("negativo recusado") << "-1"
                                       << "5"
                                       << "0"
                                       << "5"
                                       << "M"
                                       << "-"
                                       << "0" << true;
    QTest::newRow("servico aceita zero") << "0"
                                         << "5"
                                         << "0"
                                         << "5"
                                         << "S"
                                         << "-"
                                         << "0" << false;
    QTest::newRow("fracao trocada pelo digitado") << "3"
                                                  << "5"
                                                  << "2.5"
                                                  << "5"
                                                  << "M"
                                                  << "-"
                                                  << "3" << false;
    // When the conversion applies, the stock quantity becomes 120 and the cost must be recomputed.
    QTest::newRow("conversao aplicada") << "10"
                                        << "10"
                                        << "120"
                                        << "5"
                                        << "M"
                                        << "120"
                                        << "120" << false;
}

void TstExternoItens::quantidadeEstoque() {
    QFETCH(QString, und);
    QFETCH(QString, conversao);
    QFETCH(QString, qtdeConv);
    QFETCH(QString, qtdeOld);
    QFETCH(QString, tipo);
    QFETCH(QString, novaUnd);
    QFETCH(QString, novoConv);
    QFETCH(bool, recusa);
    t::ItemEntrada i;
    i.QUANTIDADE_UND = Dx(qPrintable(und));
    i.QUANTIDADE_CONVERSAO = Dx(qPrintable(conversao));
    const auto r = t::SaiQuantidadeEstoque(i, Dx(qPrintable(qtdeConv)), Dx(qPrintable(qtdeOld)), tipo);
    QCOMPARE(r.recusa.has_value(), recusa);
    // The refusal text is compared exactly, the space before the exclamation mark included.
    if (recusa) QCOMPARE(r.recusa->texto, QString("Quantidade de estoque deve ser maior que ZERO !"));
    QCOMPARE(r.qtdeConv.texto(), Dx(qPrintable(novoConv)).texto());
    // "-" accepts either no new stock quantity or one equal to the current value.
    if (novaUnd == "-") {
        QVERIFY(!r.QUANTIDADE_UND || *r.QUANTIDADE_UND == i.QUANTIDADE_UND);
    } else {
        QVERIFY(r.QUANTIDADE_UND);
        QCOMPARE(r.QUANTIDADE_UND->texto(), Dx(qPrintable(novaUnd)).texto());
        QVERIFY(r.recalculaCusto);
    }

    // The purchase quantity left needs the factor only when it changed at 4 places.
    QVERIFY(!t::PrecisaConverterCompra(0, 5));
    // A zero new quantity needs no factor, as the call above shows, and 1.23456 and 1.2346 agree
    // at four places.
    QVERIFY(!t::PrecisaConverterCompra(Dx("1.23456"), Dx("1.2346")));
    QVERIFY(t::PrecisaConverterCompra(2, 1));
}

// Ticking copies the item's percentage rates, 1.65 and 7.6, into ALIQUOTA_PIS and ALIQUOTA_COFINS;
// unticking clears the flags and zeroes those rates.
void TstExternoItens::creditoPisCofins() {
    t::ItemEntrada i = itemBase();
    t::MarcaCreditoPis(i, true);
    t::MarcaCreditoCofins(i, true);
    QVERIFY(i.CREDITA_PIS && i.CREDITA_COFINS);
    QCOMPARE(i.ALIQUOTA_PIS.texto(), QString("1.65"));
    QCOMPARE(i.ALIQUOTA_COFINS.texto(), QString("7.6"));
    t::MarcaCreditoPis(i, false);
    t::MarcaCreditoCofins(i, false);
    QVERIFY(!i.CREDITA_PIS && !i.CREDITA_COFINS);
    QVERIFY(i.ALIQUOTA_PIS.zero() && i.ALIQUOTA_COFINS.zero());

    // The credit boxes follow the code's type and whether it enters the average cost.
    confereControles(t::CaixasCreditoPisCofins(t::LinhaSituacaoPisCofins{1, "E", 0, 1}),
                     {{"cbPis", "marcado", "1"}, {"cbCofins", "marcado", "1"}, {"cbPis", "habilitado", "0"}});
    // The type-1 row above, with 1 in its last field, ticks both boxes and disables cbPis; with 0
    // there the boxes stay unticked; type 3 leaves cbPis unticked; no row gives no control states
    // at all.
    confereControles(t::CaixasCreditoPisCofins(t::LinhaSituacaoPisCofins{1, "E", 0, 0}),
                     {{"cbPis", "marcado", "0"}, {"cbCofins", "marcado", "0"}});
    confereControles(t::CaixasCreditoPisCofins(t::LinhaSituacaoPisCofins{3, "E", 0, 1}),
                     {{"cbPis", "marcado", "0"}});
    QVERIFY(t::CaixasCreditoPisCofins(std::nullopt).vazio());
}

// ---------------------------------------------------------------------------------------------------
// Item tax situation

void TstExternoItens::situacaoDoItem_data() {
    QTest::addColumn<CasoSituacao>("caso");
    // Each row starts from itemBase and contextoBase, and the lambda changes only what the case
    // needs, so every expectation is relative to the item of 1000 at 18 % ICMS.
    const auto novo = [](const char* nome, auto ajusta) {
        CasoSituacao c;
        c.item = itemBase();
        c.contexto = contextoBase();
        ajusta(c);
        QTest::newRow(nome) << c;
    };

    // With every flag off, an empty base is still filled with the goods value of 1000, while the
    // typed value 1.23 stays because atualiza_valor_imposto is off.
    novo("tributado, base vazia calculada, valor mantido", [](CasoSituacao& c) {
        c.item.VALOR_ICMS_NFE = Dx("1.23");
        c.esperado = {{"BASE_CALCULO_ICMS", "1000"}, {"VALOR_ICMS_NFE", "1.23"}};
    });
    // 1000 × 18 % = 180.
    novo("tributado, valor do imposto", [](CasoSituacao& c) {
        c.flags = "00100000000";
        c.esperado = {{"BASE_CALCULO_ICMS", "1000"}, {"VALOR_ICMS_NFE", "180"}};
    });
    // The expected base is 1000 less 20 % of the total 1100 (220), i.e. 780, and 780 × 18 % =
    // 140.4. The stored base of 1 is overwritten because atualiza_base is on.
    novo("reducao sobre o total do item", [](CasoSituacao& c) {
        c.contexto.icms->CODIGO_TIPO_REDUCAO = 1;
        c.item.REDUCAO_ICMS = 20;
        c.item.VALOR_TOTAL = 1100;
        c.item.BASE_CALCULO_ICMS = 1;
        c.flags = "01100000000";
        c.esperado = {{"BASE_CALCULO_ICMS", "780"}, {"VALOR_ICMS_NFE", "140.4"}};
        c.controles = {{"DBEdit20", "habilitado", "1"}};
    });
    // Without a reduction type, the typed 20 % is cleared and the reduction edit disabled: 1000 ×
    // 18 % = 180.
    novo("sem tipo de reducao zera a reducao", [](CasoSituacao& c) {
        c.item.REDUCAO_ICMS = 20;
        c.flags = "01100000000";
        c.esperado = {{"REDUCAO_ICMS", "0"}, {"BASE_CALCULO_ICMS", "1000"}, {"VALOR_ICMS_NFE", "180"}};
        c.controles = {{"DBEdit20", "habilitado", "0"}};
    });
    // Half of 180 deferred leaves 90.
    novo("diferimento de 50%", [](CasoSituacao& c) {
        c.contexto.icms->DIFERIMENTO = 1;
        c.item.ICMS_DIFERIDO = 50;
        c.flags = "00100000000";
        c.esperado = {{"VALOR_ICMS_NFE", "90"}};
    });
    // When the row does not allow deferral, the 50 % is ignored, the value stays 180 and the
    // deferral edit is disabled.
    novo("diferimento nao permitido zera o diferido", [](CasoSituacao& c) {
        c.item.ICMS_DIFERIDO = 50;
        c.flags = "00100000000";
        c.esperado = {{"VALOR_ICMS_NFE", "180"}};
        c.controles = {{"edtIcmsDiferido", "habilitado", "0"}};
    });
    // Fully deferred, the value is 0.
    novo("diferimento de 100%", [](CasoSituacao& c) {
        c.contexto.icms->DIFERIMENTO = 1;
        c.item.ICMS_DIFERIDO = 100;
        c.flags = "00100000000";
        c.esperado = {{"VALOR_ICMS_NFE", "0"}};
    });
    // The base is filled and pergunta is on, so exactly one question is asked. Answering No keeps
    // 500, and 500 × 18 % = 90.
    novo("base preenchida, pergunta respondida Nao", [](CasoSituacao& c) {
        c.item.BASE_CALCULO_ICMS = 500;
        c.flags = "10100000000";
        c.resposta = 2;
        c.esperado = {{"BASE_CALCULO_ICMS", "500"}, {"VALOR_ICMS_NFE", "90"}};
    });
    // Yes recomputes the base: 1000 less 20 % = 800, and 800 × 18 % = 144.
    novo("base preenchida, pergunta respondida Sim", [](CasoSituacao& c) {
        c.contexto.icms->CODIGO_TIPO_REDUCAO = 1;
        c.item.REDUCAO_ICMS = 20;
        c.item.VALOR_TOTAL = 1100; // the answer reduces M, not T
        c.item.BASE_CALCULO_ICMS = 500;
        c.flags = "10100000000";
        c.resposta = 1;
        c.esperado = {{"BASE_CALCULO_ICMS", "800"}, {"VALOR_ICMS_NFE", "144"}};
    });
    // Without the question flag, a filled base is left as typed.
    novo("base preenchida sem pergunta fica", [](CasoSituacao& c) {
        c.item.BASE_CALCULO_ICMS = 500;
        c.esperado = {{"BASE_CALCULO_ICMS", "500"}};
    });
    // Each updated base becomes 1000 − 50 + 20 + 20 = 990.
    novo("rateio do cabecalho", [](CasoSituacao& c) {
        c.contexto.cabecalho.TOTAL_PRODUTOS = 1500;
        c.contexto.cabecalho.VALOR_SERVICO = 500;
        c.contexto.cabecalho.DESCONTOS = 100;          // D = 50 (over 2000)
        c.contexto.cabecalho.DESPESAS_ACESSORIAS = 40; // 20 (over 2000)
        c.contexto.cabecalho.FRETE = 30;               // 20 (over the goods alone)
        c.flags = "01010100000";
        c.esperado = {{"BASE_CALCULO_ICMS", "990"},
                      {"BASE_CALCULO_IPI", "990"},
                      {"BASE_CALCULO_PIS", "990"},
                      {"BASE_CALCULO_COFINS", "990"}};
    });
    // A zero products total skips the division, so discounts, expenses and freight do not reach
    // the base, which stays 1000.
    novo("cabecalho de total zero nao divide", [](CasoSituacao& c) {
        c.contexto.cabecalho.TOTAL_PRODUTOS = 0;
        c.contexto.cabecalho.DESCONTOS = 100;
        c.contexto.cabecalho.DESPESAS_ACESSORIAS = 40;
        c.contexto.cabecalho.FRETE = 30;
        c.flags = "01000000000";
        c.esperado = {{"BASE_CALCULO_ICMS", "1000"}};
    });
    // A non-taxed code clears rate, reduction and value, while the base is still set to 1000.
    novo("nao tributado zera", [](CasoSituacao& c) {
        c.item.CODIGO_SITUACAO_TRIBUTARIA = "040";
        c.contexto.icms = t::LinhaSituacaoIcms{2, 0, 0, 0};
        c.item.VALOR_ICMS_NFE = 55;
        c.item.REDUCAO_ICMS = 10;
        c.flags = "01100000000";
        c.esperado = {
            {"ICMS", "0"}, {"REDUCAO_ICMS", "0"}, {"BASE_CALCULO_ICMS", "1000"}, {"VALOR_ICMS_NFE", "0"}};
    });
    // A code without a row is treated the same way: rate and value go to zero.
    novo("codigo fora da tabela conta como nao tributado", [](CasoSituacao& c) {
        c.item.CODIGO_SITUACAO_TRIBUTARIA = "999";
        c.contexto.icms.reset();
        c.item.VALOR_ICMS_NFE = 55;
        c.esperado = {{"ICMS", "0"}, {"VALOR_ICMS_NFE", "0"}};
    });
    // On a transfer invoice a 090 code takes its rate from aliqNew and keeps the typed 55, and the
    // base and rate edits stay enabled.
    novo("transferencia 090 guarda o valor", [](CasoSituacao& c) {
        c.item.CODIGO_SITUACAO_TRIBUTARIA = "090";
        c.contexto.icms = t::LinhaSituacaoIcms{3, 0, 0, 0};
        c.contexto.notaTransferenciaIcms = true;
        c.contexto.aliqNew = 12;
        c.item.VALOR_ICMS_NFE = 55;
        c.esperado = {{"ICMS", "12"}, {"VALOR_ICMS_NFE", "55"}};
        c.controles = {{"DBEdit4", "habilitado", "1"}, {"DBEdit18", "habilitado", "1"}};
    });
    // Under the special regime with deferral allowed, the value is recomputed: 1000 × 12 % = 120,
    // less 25 % deferred, gives 90.
    novo("regime especial 090 recalcula o valor", [](CasoSituacao& c) {
        c.item.CODIGO_SITUACAO_TRIBUTARIA = "090";
        c.contexto.icms = t::LinhaSituacaoIcms{3, 0, 0, 1};
        c.contexto.possuiRegimeEspecial = true;
        c.contexto.aliqNew = 12;
        c.item.ICMS_DIFERIDO = 25;
        c.flags = "00100000000";
        c.esperado = {{"ICMS", "12"}, {"VALOR_ICMS_NFE", "90"}};
    });
    // 1000 × 10 % = 100.
    novo("IPI tributado", [](CasoSituacao& c) {
        c.flags = "00011000000";
        c.esperado = {{"BASE_CALCULO_IPI", "1000"}, {"VALOR_IPI_NFE", "100"}};
    });
    // A non-taxed IPI code zeroes rate and value, and the base of 1050 is the goods plus the
    // item's IPI of 50.
    novo("IPI nao tributado", [](CasoSituacao& c) {
        c.contexto.ipi = t::LinhaSituacaoIpi{2, "E", 0};
        c.item.VALOR_IPI = 50;
        c.item.VALOR_IPI_NFE = 7;
        c.flags = "00011000000";
        c.esperado = {{"IPI", "0"}, {"BASE_CALCULO_IPI", "1050"}, {"VALOR_IPI_NFE", "0"}};
    });
    // 1000 × 1.65 % = 16.5 and 1000 × 7.6 % = 76, with both credit boxes ticked.
    novo("PIS/COFINS tipo 1", [](CasoSituacao& c) {
        c.flags = "00000101100";
        c.esperado = {{"BASE_CALCULO_PIS", "1000"},
                      {"BASE_CALCULO_COFINS", "1000"},
                      {"VALOR_PIS_NFE", "16.5"},
                      {"VALOR_COFINS_NFE", "76"}};
        c.controles = {{"cbPis", "marcado", "1"}, {"cbCofins", "marcado", "1"}};
    });
    // A type-2 code keeps the typed 3 and 4 even with the update flags on, and unticks both boxes.
    novo("PIS/COFINS tipo 2 nao recalcula", [](CasoSituacao& c) {
        c.contexto.pisCofins = t::LinhaSituacaoPisCofins{2, "E", 0, 0};
        c.item.VALOR_PIS_NFE = 3;
        c.item.VALOR_COFINS_NFE = 4;
        c.flags = "00000101100";
        c.esperado = {{"VALOR_PIS_NFE", "3"}, {"VALOR_COFINS_NFE", "4"}};
        c.controles = {{"cbPis", "marcado", "0"}, {"cbCofins", "marcado", "0"}};
    });
    // The injunction takes the highlighted ICMS out of both bases: 1000 − 180 = 820, 820 × 1.65 %
    // = 13.53 and 820 × 7.6 % = 62.32.
    novo("liminar deduz ICMS destacado das bases", [](CasoSituacao& c) {
        c.contexto.cabecalho.LIMINAR_EXCLUIR_ICMS_BASE_PIS = true;
        c.contexto.empresa.DEDUZ_ICMS_PIS = c.contexto.empresa.DEDUZ_ICMS_COFINS = true;
        c.item.VALOR_ICMS_DESTACADO_NFE = 180;
        c.flags = "00000101100";
        c.esperado = {{"BASE_CALCULO_PIS", "820"},
                      {"BASE_CALCULO_COFINS", "820"},
                      {"VALOR_PIS_NFE", "13.53"},
                      {"VALOR_COFINS_NFE", "62.32"}};
    });
    // With these company settings only PIS deducts, and it takes out the poverty-fund amount as
    // well: 1000 − 180 − 20 = 800, while COFINS keeps 1000.
    novo("liminar deduz tambem o FECP", [](CasoSituacao& c) {
        c.contexto.cabecalho.LIMINAR_EXCLUIR_ICMS_BASE_PIS = true;
        c.contexto.empresa = {true, false, true, false};
        c.item.VALOR_ICMS_DESTACADO_NFE = 180;
        c.item.DIFAL_VALOR_COMBATE_POBREZA = 20;
        c.flags = "00000100000";
        c.esperado = {{"BASE_CALCULO_PIS", "800"}, {"BASE_CALCULO_COFINS", "1000"}};
    });
    // The item's own exception decides instead of the company: COFINS deducts (1000 − 180 = 820)
    // while PIS keeps 1000.
    novo("excecao do item vale sobre a empresa", [](CasoSituacao& c) {
        c.contexto.cabecalho.LIMINAR_EXCLUIR_ICMS_BASE_PIS = true;
        c.contexto.empresa = {true, true, false, false};
        c.item.POSSUI_EXCECAO_BASE_PIS_COFINS = true;
        c.item.DEDUZ_ICMS_BASE_COFINS = true;
        c.item.VALOR_ICMS_DESTACADO_NFE = 180;
        c.flags = "00000100000";
        c.esperado = {{"BASE_CALCULO_PIS", "1000"}, {"BASE_CALCULO_COFINS", "820"}};
    });
    // Only the value flags are on, so the typed bases of 700 stay: 700 × 1.65 % = 11.55 and 700 ×
    // 7.6 % = 53.2.
    novo("liminar nao reescreve a base digitada", [](CasoSituacao& c) {
        c.contexto.cabecalho.LIMINAR_EXCLUIR_ICMS_BASE_PIS = true;
        c.contexto.empresa.DEDUZ_ICMS_PIS = c.contexto.empresa.DEDUZ_ICMS_COFINS = true;
        c.item.VALOR_ICMS_DESTACADO_NFE = 180;
        c.item.BASE_CALCULO_PIS = 700;
        c.item.BASE_CALCULO_COFINS = 700;
        c.flags = "00000001100";
        c.esperado = {{"BASE_CALCULO_PIS", "700"},
                      {"BASE_CALCULO_COFINS", "700"},
                      {"VALOR_PIS_NFE", "11.55"},
                      {"VALOR_COFINS_NFE", "53.2"}};
    });
    // Every value is released and every value flag is on, yet all five typed values come back
    // unchanged.
    novo("valores liberados nunca recalculados", [](CasoSituacao& c) {
        c.item.LIBERADO_VALOR_ICMS_NFE = c.item.LIBERADO_VALOR_IPI_NFE = c.item.LIBERADO_VALOR_PIS_NFE = true;
        c.item.LIBERADO_VALOR_COFINS_NFE = c.item.LIBERADO_VALOR_ISS = true;
        c.item.VALOR_ICMS_NFE = Dx("99.99");
        c.item.VALOR_IPI_NFE = Dx("9.99");
        c.item.VALOR_PIS_NFE = Dx("1.11");
        c.item.VALOR_COFINS_NFE = Dx("2.22");
        c.item.VALOR_ISS = Dx("3.33");
        c.flags = "01111111110";
        c.esperado = {{"VALOR_ICMS_NFE", "99.99"},
                      {"VALOR_IPI_NFE", "9.99"},
                      {"VALOR_PIS_NFE", "1.11"},
                      {"VALOR_COFINS_NFE", "2.22"},
                      {"VALOR_ISS", "3.33"}};
    });
    // 1000 × 18 % = 180, of which 10 %, i.e. 18, is relieved, leaving 162.
    novo("desoneracao", [](CasoSituacao& c) {
        c.contexto.possuiRegimeEspecial = true;
        c.item.BASE_CALCULO_ICMS = 1000;
        c.item.ALIQUOTA_DESONERACAO = 10;
        c.flags = "00000000001";
        c.esperado = {{"VALOR_ICMS_NFE", "162"}, {"VALOR_DESONERACAO", "18"}};
    });
    // A released ICMS value of 170 survives the relief calculation.
    novo("desoneracao nao sobrescreve ICMS liberado", [](CasoSituacao& c) {
        c.contexto.possuiRegimeEspecial = true;
        c.item.BASE_CALCULO_ICMS = 1000;
        c.item.ALIQUOTA_DESONERACAO = 10;
        c.item.LIBERADO_VALOR_ICMS_NFE = true;
        c.item.VALOR_ICMS_NFE = 170;
        c.flags = "00000000001";
        c.esperado = {{"VALOR_ICMS_NFE", "170"}};
    });
    // Without a relief rate, the relieved value is cleared to 0.
    novo("desoneracao sem aliquota limpa o valor", [](CasoSituacao& c) {
        c.contexto.possuiRegimeEspecial = true;
        c.item.VALOR_DESONERACAO = 5;
        c.flags = "00000000001";
        c.esperado = {{"VALOR_DESONERACAO", "0"}};
    });
    // Outside editing, the relief flag changes nothing.
    novo("desoneracao fora de edicao nada faz", [](CasoSituacao& c) {
        c.contexto.possuiRegimeEspecial = true;
        c.contexto.itemEmEdicao = false;
        c.item.BASE_CALCULO_ICMS = 1000;
        c.item.ALIQUOTA_DESONERACAO = 10;
        c.item.VALOR_DESONERACAO = 5;
        c.flags = "00000000001";
        c.esperado = {{"VALOR_DESONERACAO", "5"}};
    });
    // A 100 % reduction brings the base to 0 and not below.
    novo("reducao de 100% sem base negativa", [](CasoSituacao& c) {
        c.contexto.icms->CODIGO_TIPO_REDUCAO = 1;
        c.item.REDUCAO_ICMS = 100;
        c.item.VALOR_TOTAL = 1100;
        c.flags = "01100000000";
        c.esperado = {{"BASE_CALCULO_ICMS", "0"}, {"VALOR_ICMS_NFE", "0"}};
    });
    // A header discount of 3000 against an item of 1000 stops every base and the ICMS value at 0.
    novo("desconto maior que o item nao deixa base negativa", [](CasoSituacao& c) {
        c.contexto.cabecalho.DESCONTOS = 3000;
        c.flags = "01111111110";
        c.esperado = {{"BASE_CALCULO_ICMS", "0"},   {"BASE_CALCULO_IPI", "0"}, {"BASE_CALCULO_PIS", "0"},
                      {"BASE_CALCULO_COFINS", "0"}, {"BASE_CALCULO_ISS", "0"}, {"VALOR_ICMS_NFE", "0"}};
    });
    // With a substitution code, the retained base is cleared and its format box disabled, while
    // the ST base of 300 stays.
    novo("ST com credito limpa o retido", [](CasoSituacao& c) {
        c.contexto.icms->SUBSTITUICAO_TRIBUTARIA = 1;
        c.item.FORMATO_ICMS_ST_RETIDO = 2;
        c.item.BASE_CALCULO_ICMS_ST_RETIDO = 100;
        c.item.BASE_CALCULO_ICMS_ST = 300;
        c.esperado = {{"BASE_CALCULO_ICMS_ST_RETIDO", "0"}, {"BASE_CALCULO_ICMS_ST", "300"}};
        c.controles = {{"DBLCBFormatoICMSST", "habilitado", "0"},
                       {"DbEdtBaseCalculoAproveitamentoICMSST", "habilitado", "1"}};
    });
    // A format-1 item with ST amounts has both zeroed, with the format box enabled and the
    // credit-base edit disabled.
    novo("ST retido formato 1 sem valor zera o ST", [](CasoSituacao& c) {
        c.item.FORMATO_ICMS_ST_RETIDO = 1;
        c.item.VALOR_ICMS_ST = 30;
        c.item.BASE_CALCULO_ICMS_ST = 300;
        c.esperado = {{"VALOR_ICMS_ST", "0"}, {"BASE_CALCULO_ICMS_ST", "0"}};
        c.controles = {{"DBLCBFormatoICMSST", "habilitado", "1"},
                       {"DbEdtBaseCalculoAproveitamentoICMSST", "habilitado", "0"}};
    });
    // 1000 × 5 % = 50.
    novo("ISS", [](CasoSituacao& c) {
        c.flags = "00000010010";
        c.esperado = {{"BASE_CALCULO_ISS", "1000"}, {"VALOR_ISS", "50"}};
    });
    novo("CFOP de fora do estado libera a aliquota interna", [](CasoSituacao& c) {
        c.contexto.tipoNaturezaCfop = "FE";
        c.controles = {{"DBEdit37", "habilitado", "1"}, {"DBEdit45", "habilitado", "0"}};
    });
    novo("CFOP de dentro do estado trava a aliquota interna", [](CasoSituacao& c) {
        c.contexto.tipoNaturezaCfop = "DE";
        c.controles = {{"DBEdit37", "habilitado", "0"}};
    });
}

void TstExternoItens::situacaoDoItem() {
    QFETCH(CasoSituacao, caso);
    // Counts every question and answers Yes only when resposta is 1.
    int perguntas = 0;
    const auto confirma = [&] {
        ++perguntas;
        return caso.resposta == 1;
    };
    t::ResultadoSituacao r;
    try {
        r = t::verifica_situacao(caso.item, caso.contexto, flagsDe(qPrintable(caso.flags)), confirma);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    // A case with resposta 0 demands no question, and any other case exactly one.
    QCOMPARE(perguntas, caso.resposta == 0 ? 0 : 1);
    confereItem(r.item, caso.esperado);
    confereControles(r.controles, caso.controles);
    // The relief pair is also returned separately. Every row meeting these conditions has base
    // 1000, rate 18 and relief 10, hence 162 and 18.
    if (caso.flags.endsWith('1') && caso.contexto.possuiRegimeEspecial && caso.contexto.itemEmEdicao &&
        !caso.item.ALIQUOTA_DESONERACAO.zero() && !caso.item.LIBERADO_VALOR_ICMS_NFE) {
        QVERIFY(r.V_Valor_ICMS && r.V_Valor_Desonerado);
        QCOMPARE(r.V_Valor_ICMS->texto(), QString("162"));
        QCOMPARE(r.V_Valor_Desonerado->texto(), QString("18"));
    }
}

// Each row names the handler that asks for the recomputation, whether the edited value changed,
// whether the injunction applies and which releases are on, and gives the eleven flags FlagsPara
// must return.
void TstExternoItens::flagsDosChamadores_data() {
    QTest::addColumn<t::ChamadaSituacao>("chamada");
    QTest::addColumn<bool>("mudou");
    QTest::addColumn<bool>("liminar");
    QTest::addColumn<QString>("liberados"); // LB LI LIPI LP LC LS LD as 0/1
    QTest::addColumn<QString>("flags");
    using C = t::ChamadaSituacao;
    QTest::newRow("show") << C::FormShow << false << false << "0000000"
                          << "00000000000";
    QTest::newRow("base ICMS") << C::DBEdit4Exit << false << false << "0000000"
                               << "00100000000";
    // A released ICMS value turns off the only flag the base exit would set, leaving none.
    QTest::newRow("base ICMS com valor liberado") << C::DBEdit4Exit << true << false << "0100000"
                                                  << "00000000000";
    // A changed discount asks the question and updates everything but the relief.
    QTest::newRow("desconto mudou") << C::DBEdit12Exit << true << false << "0000000"
                                    << "11111111110";
    // An unchanged discount skips the question and the IPI, PIS/COFINS and ISS bases, but still
    // recomputes the ICMS base and every value.
    QTest::newRow("desconto igual") << C::DBEdit12Exit << false << false << "0000000"
                                    << "01101001110";
    // With every release on, only the question and the IPI, PIS/COFINS and ISS bases remain: each
    // release removes its own flags.
    QTest::newRow("desconto com tudo liberado") << C::DBEdit12Exit << true << false << "1111111"
                                                << "10010110000";
    QTest::newRow("valor da mercadoria mudou") << C::DBEdit14Exit << true << false << "0000000"
                                               << "11111111110";
    QTest::newRow("caixas mudou") << C::DBEdit19Exit << true << false << "0000000"
                                  << "11111111110";
    QTest::newRow("combate a pobreza") << C::edtDifaValorCombatePobrezaExit << false << true << "0000000"
                                       << "00000101100";
    QTest::newRow("diferimento") << C::edtIcmsDiferidoExit << false << false << "0000000"
                                 << "00100000000";
    QTest::newRow("base COFINS") << C::Edt_BaseCalculoCofinsExit << true << false << "0001000"
                                 << "00000000100";
    QTest::newRow("ICMS destacado sem liminar")
        << C::Edt_ValorIcmsDestacadoNfeExit << true << false << "0000000"
        << "00000001100";
    // The injunction adds the PIS/COFINS base to the two values recomputed without it.
    QTest::newRow("ICMS destacado com liminar")
        << C::Edt_ValorIcmsDestacadoNfeExit << true << true << "0000000"
        << "00000101100";
    QTest::newRow("CST ICMS mudou") << C::DBEdit23Exit << true << false << "0000000"
                                    << "01100000000";
    QTest::newRow("CST ICMS igual") << C::DBEdit23Exit << false << false << "0000000"
                                    << "00100000000";
    QTest::newRow("CST ICMS segunda chamada") << C::DBEdit23ExitPisCofins << true << true << "0000000"
                                              << "00000101100";
    QTest::newRow("aliquota desoneracao") << C::DBEdit25Exit << true << false << "0000000"
                                          << "00000000001";
    // A released relief value leaves nothing to recompute.
    QTest::newRow("aliquota desoneracao liberada") << C::DBEdit25Exit << true << false << "0000001"
                                                   << "00000000000";
    QTest::newRow("aliquota ICMS") << C::DBEdit18Exit << true << false << "0000000"
                                   << "00100000000";
    // The base release being on does not stop the value recomputation after the reduction exit.
    QTest::newRow("reducao") << C::DBEdit20Exit << true << false << "1000000"
                             << "00100000000";
    QTest::newRow("aliquota IPI") << C::DBEdit21Exit << true << false << "0000000"
                                  << "00001000000";
    QTest::newRow("base IPI") << C::DBEdit47Exit << true << false << "0010000"
                              << "00000000000";
    QTest::newRow("CST IPI mudou") << C::DBEdit38Exit << true << false << "0000000"
                                   << "00011000000";
    QTest::newRow("CST PIS/COFINS mudou") << C::DBEdit51Exit << true << false << "0000000"
                                          << "00000101100";
    QTest::newRow("CST PIS/COFINS igual") << C::DBEdit51Exit << false << false << "0000000"
                                          << "00000001100";
    QTest::newRow("base PIS") << C::DBEdit52Exit << true << false << "0000000"
                              << "00000001100";
    QTest::newRow("aliquota PIS") << C::DBEdit53Exit << true << false << "0000000"
                                  << "00000001000";
    QTest::newRow("aliquota COFINS") << C::DBEdit54Exit << true << false << "0000000"
                                     << "00000000100";
    QTest::newRow("base ISS") << C::DBEdit58Exit << true << false << "0000000"
                              << "00000000010";
    QTest::newRow("aliquota ISS liberada") << C::DBEdit59Exit << true << false << "0000010"
                                           << "00000000000";
    QTest::newRow("formato ST") << C::DBLCBFormatoICMSSTCloseUp << true << false << "0000000"
                                << "00000000000";
    QTest::newRow("rubro mudou") << C::DBEditRubroExit << true << false << "0000000"
                                 << "01100000000";
    QTest::newRow("rubro igual") << C::DBEditRubroExit << false << false << "0000000"
                                 << "00000000000";
    QTest::newRow("aliquota IVA mudou") << C::DBEditAliquotaIVAExit << true << false << "0000000"
                                        << "01100000000";
    QTest::newRow("base IVA mudou") << C::DBEditBaseIVAExit << true << false << "0000000"
                                    << "00100000000";
    QTest::newRow("calcular DIFAL") << C::btnCalculoDifalClick << false << true << "0000000"
                                    << "00000101100";
    QTest::newRow("ICMS destacado copiado com liminar")
        << C::AtualizaIcmsDestacado << false << true << "0000000"
        << "00000101100";
    QTest::newRow("ICMS destacado copiado sem liminar")
        << C::AtualizaIcmsDestacado << false << false << "0000000"
        << "00000001100";
}

void TstExternoItens::flagsDosChamadores() {
    QFETCH(t::ChamadaSituacao, chamada);
    QFETCH(bool, mudou);
    QFETCH(bool, liminar);
    QFETCH(QString, liberados);
    QFETCH(QString, flags);
    t::ItemEntrada i = itemBase();
    // The seven characters map, in the column comment's order, onto the release fields; the DIFAL
    // base release is not among them.
    i.TRIBUTACAO_ALTERADA_MANUAL = liberados[0] == '1';
    i.LIBERADO_VALOR_ICMS_NFE = liberados[1] == '1';
    i.LIBERADO_VALOR_IPI_NFE = liberados[2] == '1';
    i.LIBERADO_VALOR_PIS_NFE = liberados[3] == '1';
    i.LIBERADO_VALOR_COFINS_NFE = liberados[4] == '1';
    i.LIBERADO_VALOR_ISS = liberados[5] == '1';
    i.LIBERA_VALOR_DESONERACAO = liberados[6] == '1';
    QCOMPARE(flagsTexto(t::FlagsPara(chamada, i, mudou, liminar)), flags);
}

// ---------------------------------------------------------------------------------------------------
// Incoming-item tax rules

namespace {
// Shared by situacaoIcms and codigosVinculados; the wording, punctuation included, is compared
// exactly.
const char* const kIcmsNaoCadastrado =
    "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!";
const char* const kIcmsAliquota = "A alíquota de ICMS deve ser maior que zero. Por favor verifique!";
const char* const kIcmsValor = "O valor de ICMS deve ser maior que zero. Por favor verifique!";
} // namespace

void TstExternoItens::situacaoIcms_data() {
    QTest::addColumn<QString>("cst");
    QTest::addColumn<bool>("mostra");
    QTest::addColumn<int>("tipo"); // -1: no row
    QTest::addColumn<int>("diferimento");
    QTest::addColumn<bool>("transferencia");
    QTest::addColumn<int>("ressarcimento");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("caixa"); // -: no box; the box ticked otherwise
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("mensagens");
    QTest::addColumn<bool>("zera");
    QTest::addColumn<Controles>("controles");
    // A code containing a quote character and having no row is refused as not registered, and
    // DBEdit18's enabled state is left unset.
    QTest::newRow("nao cadastrado") << "0'0" << false << -1 << 0 << false << 0 << "18"
                                    << "0" << false << false << kIcmsNaoCadastrado << false
                                    << Controles{{"DBEdit18", "habilitado", "(nada)"}};
    // With Mostra on, a zero rate yields its message while valido stays true.
    QTest::newRow("aliquota zero com Mostra")
        << "000" << true << 1 << 0 << false << 0 << "0"
        << "0" << false << true << kIcmsAliquota << false
        << Controles{{"DBEdit18", "habilitado", "1"}, {"DBEdit18", "cor", "Janela"}};
    QTest::newRow("valor zero com Mostra") << "000" << true << 1 << 0 << false << 0 << "18"
                                           << "0" << false << true << kIcmsValor << false << Controles{};
    // A deferral row silences the zero-value message.
    QTest::newRow("valor zero com diferimento") << "051" << true << 1 << 1 << false << 0 << "18"
                                                << "0" << false << true << "" << false << Controles{};
    // Without Mostra nothing is reported.
    QTest::newRow("sem Mostra nada diz") << "000" << false << 1 << 0 << false << 0 << "0"
                                         << "0" << false << true << "" << false << Controles{};
    // A ressarcimento other than 0 silences the messages too.
    QTest::newRow("ressarcimento de ST nada diz") << "000" << true << 1 << 0 << false << 1 << "0"
                                                  << "0" << false << true << "" << false << Controles{};
    // A non-taxed code with Mostra off zeroes rate and value, disables and greys the rate, and
    // unticks and locks the release box and the value edit.
    QTest::newRow("nao tributado zera na saida do campo") << "040" << false << 2 << 0 << false << 0 << "18"
                                                          << "5" << true << true << "" << true
                                                          << Controles{{"DBEdit18", "habilitado", "0"},
                                                                       {"DBEdit18", "cor", "Menu"},
                                                                       {"chkLiberadoICMS", "habilitado", "0"},
                                                                       {"chkLiberadoICMS", "marcado", "0"},
                                                                       {"DBEdit5", "somenteLeitura", "1"}};
    // With Mostra on, the same code keeps the amounts and the rate enabled.
    QTest::newRow("nao tributado mantem na gravacao")
        << "040" << true << 2 << 0 << false << 0 << "18"
        << "5" << false << true << "" << false << Controles{{"DBEdit18", "habilitado", "1"}};
    // A transfer keeps the 090 code's amounts and opens the value edit for release.
    QTest::newRow("transferencia 090 mantem") << "090" << false << 3 << 0 << true << 0 << "12"
                                              << "5" << true << true << "" << false
                                              << Controles{{"DBEdit18", "habilitado", "1"},
                                                           {"chkLiberadoICMS", "habilitado", "1"},
                                                           {"DBEdit5", "somenteLeitura", "0"},
                                                           {"DBEdit5", "cor", "Liberado"}};
    // A transfer with another code still zeroes rate and value.
    QTest::newRow("transferencia de outro CST zera")
        << "040" << true << 2 << 0 << true << 0 << "12"
        << "5" << false << true << "" << true << Controles{{"DBEdit18", "habilitado", "0"}};
    // A taxed code with the release box unticked keeps the value edit read-only.
    QTest::newRow("tributado com caixa desmarcada") << "000" << false << 1 << 0 << false << 0 << "18"
                                                    << "180" << false << true << "" << false
                                                    << Controles{{"chkLiberadoICMS", "habilitado", "1"},
                                                                 {"DBEdit5", "somenteLeitura", "1"},
                                                                 {"DBEdit5", "cor", "FaceBotao"}};
}

void TstExternoItens::situacaoIcms() {
    QFETCH(QString, cst);
    QFETCH(bool, mostra);
    QFETCH(int, tipo);
    QFETCH(int, diferimento);
    QFETCH(bool, transferencia);
    QFETCH(int, ressarcimento);
    QFETCH(QString, aliquota);
    QFETCH(QString, valor);
    QFETCH(bool, caixa);
    QFETCH(bool, valido);
    QFETCH(QString, mensagens);
    QFETCH(bool, zera);
    QFETCH(Controles, controles);
    std::optional<t::LinhaSituacaoIcms> linha;
    if (tipo >= 0) linha = t::LinhaSituacaoIcms{tipo, 0, 0, diferimento};
    // Names the rate edit, the value edit and the release box the rules may set, together with the
    // current rate, value and box state.
    t::AlvoSituacao alvo{
        "DBEdit18", "DBEdit5", "chkLiberadoICMS", Dx(qPrintable(aliquota)), Dx(qPrintable(valor)), caixa};
    // The fifth argument, false here, is the special regime; the result carries validity,
    // messages, whether to zero rate and value, and control states, and each is compared.
    const auto r = t::ValidaSituacaoIcms(cst, mostra, alvo, transferencia, false, ressarcimento, linha);
    QCOMPARE(r.valido, valido);
    QCOMPARE(textos(r.mensagens), mensagens);
    QCOMPARE(r.zeraAliquotaEValor, zera);
    confereControles(r.controles, controles);
    // The special regime stands where the transfer does.
    if (transferencia) {
        const auto p = t::ValidaSituacaoIcms(cst, mostra, alvo, false, true, ressarcimento, linha);
        QCOMPARE(p.zeraAliquotaEValor, zera);
    }
}

void TstExternoItens::situacaoIpi_data() {
    QTest::addColumn<int>("tipo"); // -1: no row
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<int>("aliquotaZero");
    QTest::addColumn<bool>("mostra");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("mensagens");
    QTest::addColumn<bool>("zera");
    QTest::addColumn<Controles>("controles");
    // A missing row is refused with no control state.
    QTest::newRow("nao cadastrado")
        << -1 << "" << 0 << false << "10"
        << "1" << false << "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!" << false
        << Controles{};
    // An output code is refused, and DBEdit21 is left alone.
    QTest::newRow("de saida")
        << 1 << "S" << 0 << false << "10"
        << "1" << false
        << "Código Situação Tributária de IPI informado não é de operações de entrada. Por "
           "Favor verifique!"
        << false << Controles{{"DBEdit21", "habilitado", "(nada)"}};
    // With Mostra on the amounts are checked, so a zero rate, or a zero value in the next row,
    // refuses.
    QTest::newRow("aliquota zero na gravacao")
        << 1 << "E" << 0 << true << "0"
        << "1" << false << "A alíquota de IPI deve ser maior que zero. Por favor verifique!" << false
        << Controles{};
    QTest::newRow("valor zero na gravacao")
        << 1 << "E" << 0 << true << "10"
        << "0" << false << "O valor de IPI deve ser maior que zero. Por favor verifique!" << false
        << Controles{};
    // aliquotaZero 1 with a taxed code zeroes and disables the rate.
    QTest::newRow("tributado a aliquota zero trava")
        << 1 << "E" << 1 << false << "10"
        << "1" << true << "" << true
        << Controles{{"DBEdit21", "habilitado", "0"}, {"DBEdit21", "cor", "Menu"}};
    // A non-taxed code with Mostra on raises nothing and leaves the rate enabled.
    QTest::newRow("nao tributado na gravacao fica livre")
        << 2 << "E" << 0 << true << "0"
        << "0" << true << "" << false << Controles{{"DBEdit21", "habilitado", "1"}};
    QTest::newRow("tributado libera a caixa")
        << 1 << "E" << 0 << false << "10"
        << "1" << true << "" << false
        << Controles{{"chkLiberadoIPI", "habilitado", "1"}, {"DBEdit48", "somenteLeitura", "0"}};
}

void TstExternoItens::situacaoIpi() {
    QFETCH(int, tipo);
    QFETCH(QString, operacao);
    QFETCH(int, aliquotaZero);
    QFETCH(bool, mostra);
    QFETCH(QString, aliquota);
    QFETCH(QString, valor);
    QFETCH(bool, valido);
    QFETCH(QString, mensagens);
    QFETCH(bool, zera);
    QFETCH(Controles, controles);
    std::optional<t::LinhaSituacaoIpi> linha;
    if (tipo >= 0) linha = t::LinhaSituacaoIpi{tipo, operacao, aliquotaZero};
    t::AlvoSituacao alvo{
        "DBEdit21", "DBEdit48", "chkLiberadoIPI", Dx(qPrintable(aliquota)), Dx(qPrintable(valor)), true};
    const auto r = t::ValidaSituacaoIpi(mostra, alvo, linha);
    QCOMPARE(r.valido, valido);
    QCOMPARE(textos(r.mensagens), mensagens);
    QCOMPARE(r.zeraAliquotaEValor, zera);
    confereControles(r.controles, controles);
    // A missing row comes with no control states at all.
    if (!valido && tipo < 0) QVERIFY(r.controles.vazio());
}

void TstExternoItens::situacaoPisCofins_data() {
    QTest::addColumn<int>("tipo"); // -1: no row
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<bool>("mostra");
    QTest::addColumn<QString>("aliquota");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("mensagens");
    QTest::addColumn<bool>("zera");
    QTest::addColumn<Controles>("controles");
    QTest::newRow("nao cadastrado")
        << -1 << "" << false << "1"
        << "1" << false << "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"
        << false << Controles{};
    QTest::newRow("de saida")
        << 1 << "S" << false << "1"
        << "1" << false
        << "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. "
           "Por Favor verifique!"
        << false << Controles{{"chkLiberadoPIS", "habilitado", "1"}};
    // Type 2 zeroes both taxes, disables their rate and value edits, and unticks the COFINS
    // release box.
    QTest::newRow("tipo 2 trava e zera") << 2 << "E" << false << "1"
                                         << "1" << true << "" << true
                                         << Controles{{"DBEdit53", "habilitado", "0"},
                                                      {"DBEdit56", "habilitado", "0"},
                                                      {"DBEdit54", "cor", "Menu"},
                                                      {"DBEdit57", "habilitado", "0"},
                                                      {"chkLiberadoCOFINS", "marcado", "0"}};
    // Type 4 is refused with a message of its own and touches no control.
    QTest::newRow("tipo 4 nada muda")
        << 4 << "E" << false << "1"
        << "1" << false << "*" << false << Controles{{"DBEdit53", "habilitado", "(nada)"}};
    // Type 3 accepts zero amounts and opens the value edits for release.
    QTest::newRow("tipo 3 libera") << 3 << "E" << false << "0"
                                   << "0" << true << "" << false
                                   << Controles{{"DBEdit53", "habilitado", "1"},
                                                {"DBEdit57", "cor", "Liberado"}};
    QTest::newRow("aliquota zero na gravacao")
        << 1 << "E" << true << "0"
        << "1" << false << "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!" << false
        << Controles{};
    QTest::newRow("valor zero na gravacao")
        << 1 << "E" << true << "1"
        << "0" << false << "O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!" << false
        << Controles{};
}

void TstExternoItens::situacaoPisCofins() {
    QFETCH(int, tipo);
    QFETCH(QString, operacao);
    QFETCH(bool, mostra);
    QFETCH(QString, aliquota);
    QFETCH(QString, valor);
    QFETCH(bool, valido);
    QFETCH(QString, mensagens);
    QFETCH(bool, zera);
    QFETCH(Controles, controles);
    std::optional<t::LinhaSituacaoPisCofins> linha;
    if (tipo >= 0) linha = t::LinhaSituacaoPisCofins{tipo, operacao, 0, 0};
    t::AlvoSituacao pis{
        "DBEdit53", "DBEdit56", "chkLiberadoPIS", Dx(qPrintable(aliquota)), Dx(qPrintable(valor)), true};
    t::AlvoSituacao cofins{
        "DBEdit54", "DBEdit57", "chkLiberadoCOFINS", Dx(qPrintable(aliquota)), Dx(qPrintable(valor)), true};
    const auto r = t::ValidaSituacaoPisCofins(mostra, pis, cofins, linha);
    QCOMPARE(r.valido, valido);
    // "*": a refusal the rules leave unexplained gets a message of its own, whatever its words.
    if (mensagens == "*")
        QVERIFY(!r.mensagens.empty());
    else
        QCOMPARE(textos(r.mensagens), mensagens);
    QCOMPARE(r.zeraAliquotaEValor, zera);
    confereControles(r.controles, controles);
    // A missing row never comes with control states.
    if (tipo < 0) QVERIFY(r.controles.vazio());
}

void TstExternoItens::respostasSimples() {
    // CFOP of entry.
    auto c = t::ValidaCfopEntrada(std::nullopt);
    // No CFOP row and an output CFOP give different messages; the trailing spaces are part of the
    // expected text.
    QVERIFY(!c.valido);
    QCOMPARE(c.mensagem->texto, QString("É necessário informar um CFOP válido! Por favor verifique!"));
    c = t::ValidaCfopEntrada(QString("S"));
    QVERIFY(!c.valido);
    QCOMPARE(c.mensagem->texto, QString("O CFOP informado não é de Entrada! Por favor, verifique! "));
    QVERIFY(t::ValidaCfopEntrada(QString("E")).valido);

    // Credits linked to the CFOP: the description, or the message with the CFOP.
    auto k = t::ValidaTipoCreditoCfop(std::nullopt, 2102);
    // The CFOP number is written into the refusal, while a found description passes and is
    // returned.
    QVERIFY(!k.valido);
    QCOMPARE(k.descricao, QString());
    QCOMPARE(k.mensagem->texto, QString("Tipo de Crédito não permitido para o CFOP 2102! "));
    k = t::ValidaBaseCreditoCfop(std::nullopt, 1102);
    QCOMPARE(k.mensagem->texto, QString("Base de Crédito não permitido para o CFOP 1102! "));
    k = t::ValidaBaseCreditoCfop(QString("Aquisição de bens para revenda"), 1102);
    QVERIFY(k.valido && !k.mensagem);
    QCOMPARE(k.descricao, QString("Aquisição de bens para revenda"));

    // A natural-person supplier and a code that does not allow it: a warning box.
    const auto pf = t::ValidaPisCofinsPessoaFisica("50", t::LinhaPessoaFisica{"F", 0});
    QVERIFY(!pf.valido);
    QCOMPARE(pf.mensagem->tipo, t::Mensagem::Tipo::Aviso);
    QCOMPARE(pf.mensagem->titulo, QString("..:: Atenção ::.."));
    const QString primeira = "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!";
    QVERIFY2(pf.mensagem->texto.startsWith(primeira), qPrintable(pf.mensagem->texto));
    // The two sentences are split by one line-break character, accepted as either CR or LF.
    QVERIFY(pf.mensagem->texto.mid(primeira.size(), 1) == "\r" ||
            pf.mensagem->texto.mid(primeira.size(), 1) == "\n");
    QVERIFY(pf.mensagem->texto.endsWith(
        "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro "
        "de Situação Tributária de Pis/Cofins."));
    // A "J" supplier, a code that allows natural persons, or no row at all each pass; only "F"
    // with permission 0 refuses.
    QVERIFY(t::ValidaPisCofinsPessoaFisica("50", t::LinhaPessoaFisica{"J", 0}).valido);
    QVERIFY(t::ValidaPisCofinsPessoaFisica("50", t::LinhaPessoaFisica{"F", 1}).valido);
    QVERIFY(t::ValidaPisCofinsPessoaFisica("50", std::nullopt).valido);

    // Relief: the published example and halves to the even neighbour.
    auto d = t::CalculaIcmsDesonerado(1000, 18, 10);
    QCOMPARE(d.ValorIcms.texto(), QString("162"));
    QCOMPARE(d.ValorDesonerado.texto(), QString("18"));
    // 100.25 × 10 % = 10.025, rounded to the even 10.02, with nothing relieved.
    d = t::CalculaIcmsDesonerado(Dx("100.25"), 10, 0);
    QCOMPARE(d.ValorIcms.texto(), QString("10.02"));
    QCOMPARE(d.ValorDesonerado.texto(), QString("0"));
    // 0.5 × 25 % = 0.125, all of it relieved: 0.12 to even, leaving 0 of ICMS.
    d = t::CalculaIcmsDesonerado(Dx("0.5"), 25, 100);
    QCOMPARE(d.ValorIcms.texto(), QString("0"));
    QCOMPARE(d.ValorDesonerado.texto(), QString("0.12"));

    // The difference comes out positive whichever rate comes first: 18 − 12 = 6 and 18 − 4.5 =
    // 13.5.
    QCOMPARE(t::DiferencaAliquotas(12, 18).texto(), QString("6"));
    QCOMPARE(t::DiferencaAliquotas(18, Dx("4.5")).texto(), QString("13.5"));

    // The DIFAL tab for interstate and foreign entries only.
    confereControles(t::ConfiguraAbaDifal("1102"),
                     {{"tbDifal", "visivel", "0"}, {"tbDifal", "habilitado", "0"}});
    // CFOPs 2102 and 3102 show the tab, while 1102 and an empty CFOP hide it.
    confereControles(t::ConfiguraAbaDifal("2102"),
                     {{"tbDifal", "visivel", "1"}, {"tbDifal", "habilitado", "1"}});
    confereControles(t::ConfiguraAbaDifal("3102"), {{"tbDifal", "visivel", "1"}});
    confereControles(t::ConfiguraAbaDifal(""), {{"tbDifal", "visivel", "0"}});
    // A blank second argument or an empty CST stops the recalculation.
    QVERIFY(t::PodeRecalcularDiferencialAliquota("1", "5", "2102", "000"));
    QVERIFY(!t::PodeRecalcularDiferencialAliquota("1", " ", "2102", "000"));
    QVERIFY(!t::PodeRecalcularDiferencialAliquota("1", "5", "2102", ""));

    // The automatic entry taxes need a start and the unified invoice.
    QVERIFY(t::ImpostoEntradaAutomatico("01/2020", 1));
    // A blank start, or 0 as the second argument, turns the automatic taxes off.
    QVERIFY(!t::ImpostoEntradaAutomatico("   ", 1));
    QVERIFY(!t::ImpostoEntradaAutomatico("01/2020", 0));

    // Deferral and relief edits.
    const auto dif = t::HabilitaDiferimento("edtIcmsDiferido", 0);
    // 0 zeroes the deferral fields and disables the edit, while 1 keeps them.
    QVERIFY(dif.zeraCampos);
    confereControles(dif.controles, {{"edtIcmsDiferido", "habilitado", "0"}});
    QVERIFY(!t::HabilitaDiferimento("edtIcmsDiferido", 1).zeraCampos);
    // The relief follows the same rule: 0 zeroes the fields and disables both edits, while 1
    // enables them.
    const auto des = t::HabilitaDesoneracao(0);
    QVERIFY(des.zeraCampos);
    confereControles(des.controles, {{"DBEdit25", "habilitado", "0"}, {"DBEdit26", "habilitado", "0"}});
    confereControles(t::HabilitaDesoneracao(1).controles,
                     {{"DBEdit25", "habilitado", "1"}, {"DBEdit26", "cor", "Janela"}});
    // 1 disables the highlighted-ICMS edit, and −1 enables it.
    confereControles(t::HabilitaIcmsDestacado(1), {{"Edt_ValorIcmsDestacadoNfe", "habilitado", "0"}});
    confereControles(t::HabilitaIcmsDestacado(-1), {{"Edt_ValorIcmsDestacadoNfe", "habilitado", "1"}});
}

// ---------------------------------------------------------------------------------------------------
// Manual release of NF-e values

void TstExternoItens::liberacao_data() {
    QTest::addColumn<CasoLiberacao>("caso");
    // All three tax rows are taxed, so each release in these rows is allowed unless the case
    // removes a row.
    const auto tributado = [] {
        t::ContextoLiberacao c;
        c.icms = t::LinhaSituacaoIcms{1, 0, 0, 0};
        c.ipi = t::LinhaSituacaoIpi{1, "E", 0};
        c.pisCofins = t::LinhaSituacaoPisCofins{1, "E", 0, 0};
        return c;
    };
    using K = t::CaixaLiberacao;
    {
        CasoLiberacao c;
        // Ticking the ICMS value box with no CST and no row is undone: nothing is released or
        // recomputed, the box comes back unticked and the value stays read-only.
        c.clique = {K::ValorIcms, true, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.CODIGO_SITUACAO_TRIBUTARIA.clear();
        c.contexto.icms.reset();
        c.liberados = "00000000";
        c.recalcula = "-";
        c.controles = {{"chkLiberadoICMS", "marcado", "0"}, {"DBEdit5", "somenteLeitura", "1"}};
        QTest::newRow("ICMS sem CST volta desmarcada") << c;
    }
    {
        // With a taxed row, the same click releases the ICMS value and moves focus to its edit.
        CasoLiberacao c;
        c.clique = {K::ValorIcms, true, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.liberados = "01000000";
        c.foco = "DBEdit5";
        c.recalcula = "-";
        c.controles = {{"DBEdit5", "somenteLeitura", "0"}, {"DBEdit5", "cor", "Liberado"}};
        QTest::newRow("ICMS marcado libera e foca") << c;
    }
    {
        // Unticking a released ICMS value recomputes only the ICMS value.
        CasoLiberacao c;
        c.clique = {K::ValorIcms, false, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.LIBERADO_VALOR_ICMS_NFE = true;
        c.liberados = "00000000";
        c.recalcula = "00100000000";
        QTest::newRow("ICMS desmarcado pelo clerk recalcula") << c;
    }
    {
        // The same untick, with the third field of the click false, returns no recomputation.
        CasoLiberacao c;
        c.clique = {K::ValorIcms, false, false, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.LIBERADO_VALOR_ICMS_NFE = true;
        c.liberados = "00000000";
        c.recalcula = "-";
        QTest::newRow("ICMS desmarcado por outro handler nao recalcula") << c;
    }
    {
        // ISS needs both a base and a rate, so with rate 0 the box is unticked again.
        CasoLiberacao c;
        c.clique = {K::ValorIss, true, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.BASE_CALCULO_ISS = 100;
        c.item.ALIQUOTA_ISS = 0;
        c.liberados = "00000000";
        c.recalcula = "-";
        c.controles = {{"chkLiberadoISS", "marcado", "0"}, {"DBEdit60", "somenteLeitura", "1"}};
        QTest::newRow("ISS sem aliquota volta desmarcada") << c;
    }
    {
        CasoLiberacao c;
        c.clique = {K::ValorIss, true, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.BASE_CALCULO_ISS = 100;
        c.item.ALIQUOTA_ISS = 5;
        c.liberados = "00000010";
        c.foco = "DBEdit60";
        c.recalcula = "-";
        QTest::newRow("ISS com base e aliquota libera") << c;
    }
    {
        // Ticking COFINS while PIS is already released keeps both releases, and focus goes to the
        // COFINS value.
        CasoLiberacao c;
        c.clique = {K::ValorCofins, true, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.LIBERADO_VALOR_PIS_NFE = true;
        c.liberados = "00001100";
        c.foco = "DBEdit57";
        c.recalcula = "-";
        QTest::newRow("COFINS grava as duas liberacoes") << c;
    }
    {
        CasoLiberacao c;
        c.clique = {K::ValorCofins, false, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.LIBERADO_VALOR_COFINS_NFE = true;
        c.liberados = "00000000";
        c.recalcula = "00000000100";
        QTest::newRow("COFINS desmarcado recalcula so o COFINS") << c;
    }
    {
        CasoLiberacao c;
        c.clique = {K::ValorPis, true, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.SITUACAO_TRIBUTARIA_PIS.clear();
        c.contexto.pisCofins.reset();
        c.liberados = "00000000";
        c.recalcula = "-";
        c.controles = {{"chkLiberadoPIS", "marcado", "0"}, {"chkLiberadoCOFINS", "marcado", "0"}};
        QTest::newRow("PIS sem CST volta desmarcado") << c;
    }
    {
        CasoLiberacao c;
        c.clique = {K::ValorIpi, true, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.SITUACAO_TRIBUTARIA_IPI.clear();
        c.contexto.ipi.reset();
        c.liberados = "00000000";
        c.recalcula = "-";
        c.controles = {{"chkLiberadoIPI", "marcado", "0"}};
        QTest::newRow("IPI sem CST volta desmarcado") << c;
    }
    {
        // Releasing the ICMS base sets the manual flag, unticks the value release, opens the base
        // edit and recomputes the ICMS value.
        CasoLiberacao c;
        c.clique = {K::BaseIcms, true, true, false};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.LIBERADO_VALOR_ICMS_NFE = true;
        c.liberados = "10000000";
        c.recalcula = "00100000000";
        c.controles = {{"chkLiberadoICMS", "marcado", "0"}, {"DBEdit4", "somenteLeitura", "0"}};
        QTest::newRow("base liberada retira o valor liberado") << c;
    }
    {
        // Unticking the base recomputes the ICMS base and value and the PIS/COFINS base and
        // values: 01100101100.
        CasoLiberacao c;
        c.clique = {K::BaseIcms, false, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.TRIBUTACAO_ALTERADA_MANUAL = true;
        c.liberados = "00000000";
        c.recalcula = "01100101100";
        c.controles = {{"DBEdit4", "somenteLeitura", "1"}};
        QTest::newRow("base desmarcada recalcula base e PIS/COFINS") << c;
    }
    {
        CasoLiberacao c;
        c.clique = {K::ValorDesoneracao, false, true, true};
        c.item = itemBase();
        c.contexto = tributado();
        c.item.LIBERA_VALOR_DESONERACAO = true;
        c.liberados = "00000000";
        c.recalcula = "00000000001";
        QTest::newRow("desoneracao desmarcada recalcula") << c;
    }
}

void TstExternoItens::liberacao() {
    QFETCH(CasoLiberacao, caso);
    const auto r = t::chkLiberadoICMSClick(caso.clique, caso.item, caso.contexto);
    QCOMPARE(liberadosTexto(r.item), caso.liberados);
    QCOMPARE(r.foco, caso.foco);
    QCOMPARE(r.recalcula ? flagsTexto(*r.recalcula) : QString("-"), caso.recalcula);
    // Every case also demands that the click raise no message.
    QVERIFY2(r.mensagens.empty(), qPrintable(textos(r.mensagens)));
    confereControles(r.controles, caso.controles);
}

// Maps each exit to the release boxes it withdraws; the edits that change every amount withdraw
// six boxes at once.
void TstExternoItens::liberacoesRetiradas_data() {
    QTest::addColumn<t::ChamadaSituacao>("saida");
    QTest::addColumn<QString>("caixas"); // NomeCaixa of each, in order
    using C = t::ChamadaSituacao;
    QTest::newRow("aliquota ICMS") << C::DBEdit18Exit << "chkLiberadoICMS";
    QTest::newRow("reducao") << C::DBEdit20Exit << "chkLiberadoICMS";
    QTest::newRow("aliquota IPI") << C::DBEdit21Exit << "chkLiberadoIPI";
    QTest::newRow("base IPI") << C::DBEdit47Exit << "chkLiberadoIPI";
    QTest::newRow("base PIS") << C::DBEdit52Exit << "chkLiberadoPIS chkLiberadoCOFINS";
    QTest::newRow("aliquota PIS") << C::DBEdit53Exit << "chkLiberadoPIS";
    QTest::newRow("aliquota COFINS") << C::DBEdit54Exit << "chkLiberadoCOFINS";
    QTest::newRow("base ISS") << C::DBEdit58Exit << "chkLiberadoISS";
    QTest::newRow("base ICMS") << C::DBEdit4Exit << "chkLiberadoICMS";
    QTest::newRow("aliquota desoneracao") << C::DBEdit25Exit << "chkLiberadaValorDesoneracao";
    QTest::newRow("base COFINS") << C::Edt_BaseCalculoCofinsExit << "chkLiberadoCOFINS";
    QTest::newRow("caixas")
        << C::DBEdit19Exit
        << "chkLiberadaBaseICMS chkLiberadoICMS chkLiberadoIPI chkLiberadoCOFINS chkLiberadoPIS "
           "chkLiberadoISS";
    QTest::newRow("desconto")
        << C::DBEdit12Exit
        << "chkLiberadaBaseICMS chkLiberadoICMS chkLiberadoIPI chkLiberadoCOFINS chkLiberadoPIS "
           "chkLiberadoISS";
}

void TstExternoItens::liberacoesRetiradas() {
    QFETCH(t::ChamadaSituacao, saida);
    QFETCH(QString, caixas);
    QStringList nomes;
    for (t::CaixaLiberacao c : t::LiberacoesRetiradas(saida))
        nomes << t::NomeCaixa(c);
    QCOMPARE(nomes.join(' '), caixas);

    // Withdrawing leaves every one of them unticked.
    t::ItemEntrada i = itemBase();
    // Every release is on beforehand and all three rows are taxed, so each listed box has
    // something to withdraw.
    i.TRIBUTACAO_ALTERADA_MANUAL = i.LIBERADO_VALOR_ICMS_NFE = i.LIBERADO_VALOR_IPI_NFE = true;
    i.LIBERADO_VALOR_PIS_NFE = i.LIBERADO_VALOR_COFINS_NFE = i.LIBERA_VALOR_DESONERACAO = true;
    i.LIBERADO_VALOR_ISS = true;
    i.BASE_CALCULO_ISS = 100;
    t::ContextoLiberacao ctx;
    ctx.icms = t::LinhaSituacaoIcms{1, 0, 0, 0};
    ctx.ipi = t::LinhaSituacaoIpi{1, "E", 0};
    ctx.pisCofins = t::LinhaSituacaoPisCofins{1, "E", 0, 0};
    const auto r = t::RetiraLiberacoes(saida, i, ctx);
    // Each box the exit names must come back explicitly unticked, not merely absent.
    for (const QString& nome : nomes) {
        const t::EstadoControle* e = r.controles.busca(nome);
        QVERIFY2(e && e->marcado && !*e->marcado, qPrintable(nome));
    }
}

// ---------------------------------------------------------------------------------------------------
// CFOP rules

void TstExternoItens::cfopEstado_data() {
    // The columns give the company's state, the other party's state, whether the invoice is for
    // freight and the CFOP's type. lista is the type the search offers, and mensagem the refusal,
    // empty when the CFOP is accepted.
    QTest::addColumn<QString>("ufEmpresa");
    QTest::addColumn<QString>("ufParte");
    QTest::addColumn<bool>("frete");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("lista"); // what the CFOP search lists
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("dentro do estado") << "SP"
                                      << "SP" << false << "DE"
                                      << "DE"
                                      << "";
    QTest::newRow("fora usado dentro") << "SP"
                                       << "SP" << false << "FE"
                                       << "DE"
                                       << "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!";
    // An "EX" party needs an import/export CFOP.
    QTest::newRow("exterior com CFOP de fora do estado")
        << "SP"
        << "EX" << false << "FE"
        << "EI"
        << "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
    QTest::newRow("exterior") << "SP"
                              << "EX" << false << "EI"
                              << "EI"
                              << "";
    QTest::newRow("de outro estado com CFOP interna")
        << "SP"
        << "RS" << false << "DE"
        << "FE"
        << "Não pode utilizar esta CFOP, pois não é Fora do Estado!";
    QTest::newRow("de outro estado") << "SP"
                                     << "RS" << false << "FE"
                                     << "FE"
                                     << "";
    // A freight invoice accepts any type and lists an empty type.
    QTest::newRow("nota de frete aceita qualquer") << "SP"
                                                   << "SP" << true << "EI"
                                                   << ""
                                                   << "";
}

void TstExternoItens::cfopEstado() {
    QFETCH(QString, ufEmpresa);
    QFETCH(QString, ufParte);
    QFETCH(bool, frete);
    QFETCH(QString, tipo);
    QFETCH(QString, lista);
    QFETCH(QString, mensagem);
    t::CabecalhoNota c;
    c.UF_EMPRESA = ufEmpresa;
    c.UF_CLIENTE_FORNECEDOR = ufParte;
    c.EH_FRETE = frete;
    const auto m = t::ValidaCfopEstado(c, tipo);
    // An absent message compares as an empty string.
    QCOMPARE(m ? m->texto : QString(), mensagem);
    QCOMPARE(t::TipoNaturezaDaNota(c), lista);
}

void TstExternoItens::creditosDoCfop_data() {
    QTest::addColumn<int>("linha"); // 0 none, 1 base only, 2 both
    QTest::addColumn<bool>("mudou");
    QTest::addColumn<bool>("baseNula");
    QTest::addColumn<bool>("tipoNulo");
    QTest::addColumn<bool>("recusa");
    QTest::addColumn<bool>("trocaBase");
    QTest::addColumn<bool>("trocaTipo");
    // Without a row, or with a base but no type, the CFOP is refused with the parametrisation
    // message.
    QTest::newRow("sem parametrizacao") << 0 << true << false << false << true << false << false;
    QTest::newRow("so a base") << 1 << true << false << false << true << false << false;
    QTest::newRow("CFOP igual, campos cheios") << 2 << false << false << false << false << false << false;
    // A changed CFOP replaces both from the row, while an empty field is filled on its own even
    // when the CFOP did not change.
    QTest::newRow("CFOP mudou") << 2 << true << false << false << false << true << true;
    QTest::newRow("base vazia") << 2 << false << true << false << false << true << false;
    QTest::newRow("tipo vazio") << 2 << false << false << true << false << false << true;
}

void TstExternoItens::creditosDoCfop() {
    QFETCH(int, linha);
    QFETCH(bool, mudou);
    QFETCH(bool, baseNula);
    QFETCH(bool, tipoNulo);
    QFETCH(bool, recusa);
    QFETCH(bool, trocaBase);
    QFETCH(bool, trocaTipo);
    std::optional<t::CreditoCfop> l;
    if (linha == 1) l = t::CreditoCfop{1, "Base", std::nullopt, {}};
    if (linha == 2) l = t::CreditoCfop{1, "Base", 2, "Tipo"};
    // Takes the CFOP's row, the CFOP itself, whether it changed and which of the item's two fields
    // are empty.
    const auto r = t::DefaultsCreditoCfop(l, 1102, mudou, baseNula, tipoNulo);
    QCOMPARE(r.recusa.has_value(), recusa);
    if (recusa)
        QCOMPARE(r.recusa->texto,
                 QString("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
                         "Natureza de Operação, para o CFOP 1102! Por favor, verifique!"));
    QCOMPARE(r.trocaBase, trocaBase);
    QCOMPARE(r.trocaTipo, trocaTipo);
}

// ---------------------------------------------------------------------------------------------------
// DIFAL

void TstExternoItens::difal_data() {
    QTest::addColumn<CasoDifal>("caso");
    // M = 1000 from a state at 12 % into one at 18 %, the whole difference to the destination.
    const auto novo = [](const char* nome, auto ajusta) {
        CasoDifal c;
        c.item.VALOR_MERCADORIA = 1000;
        c.item.DIFAL_ALIQUOTA_INTERESTADUAL = 12;
        c.item.DIFAL_ALIQUOTA_ICMS_DESTINO = 18;
        c.item.DIFAL_PERCENTUAL_PARTILHA = 100;
        c.forma = "U";
        // The stub returns base 1000 and value 60, which is 1000 × (18 % − 12 %).
        c.banco = {1000, 60};
        ajusta(c);
        QTest::newRow(nome) << c;
    };
    novo("base unica", [](CasoDifal& c) {
        c.esperado = {{"DIFAL_BASE_ICMS_DESTINO", "1000"},
                      {"DIFAL_VALOR_ICMS_DESTINO", "60"},
                      {"DIFAL_VALOR_ICMS_INICIO", "0"},
                      {"DIFAL_VALOR_COMBATE_POBREZA", "0"}};
    });
    // An empty share is written back as 100, so the destination keeps the whole 60.
    novo("partilha vazia vira 100", [](CasoDifal& c) {
        c.item.DIFAL_PERCENTUAL_PARTILHA = 0;
        c.esperado = {{"DIFAL_PERCENTUAL_PARTILHA", "100"},
                      {"DIFAL_VALOR_ICMS_DESTINO", "60"},
                      {"DIFAL_VALOR_ICMS_INICIO", "0"}};
    });
    // 60 % of 60 gives 36 to the destination and 24 to the origin.
    novo("partilha de 60%", [](CasoDifal& c) {
        c.item.DIFAL_PERCENTUAL_PARTILHA = 60;
        c.esperado = {{"DIFAL_VALOR_ICMS_DESTINO", "36"}, {"DIFAL_VALOR_ICMS_INICIO", "24"}};
    });
    // Half of 0.25 is 0.125 on each side, rounded to the even 0.12 both times.
    novo("meio centavo ao par", [](CasoDifal& c) {
        c.item.DIFAL_PERCENTUAL_PARTILHA = 50;
        c.banco = {1000, Dx("0.25")};
        c.esperado = {{"DIFAL_VALOR_ICMS_DESTINO", "0.12"}, {"DIFAL_VALOR_ICMS_INICIO", "0.12"}};
    });
    // With a 10 % reduction the destination rate is 18 % × 0.9 = 16.2 %, so 162 − 120 = 42, and
    // the poverty fund is 2 % of 1000 = 20.
    novo("reducao no destino", [](CasoDifal& c) {
        c.item.DIFAL_ALIQUOTA_REDUCAO_DESTINO = 10;
        c.item.DIFAL_PERCENTUAL_POBREZA = 2;
        c.esperado = {{"DIFAL_BASE_ICMS_DESTINO", "1000"},
                      {"DIFAL_VALOR_ICMS_DESTINO", "42"},
                      {"DIFAL_VALOR_COMBATE_POBREZA", "20"}};
    });
    // A zero destination rate clears the three values.
    novo("aliquota de destino zero zera", [](CasoDifal& c) {
        c.item.DIFAL_ALIQUOTA_ICMS_DESTINO = 0;
        c.item.DIFAL_VALOR_ICMS_DESTINO = c.item.DIFAL_VALOR_ICMS_INICIO =
            c.item.DIFAL_VALOR_COMBATE_POBREZA = 5;
        c.esperado = {{"DIFAL_VALOR_ICMS_DESTINO", "0"},
                      {"DIFAL_VALOR_ICMS_INICIO", "0"},
                      {"DIFAL_VALOR_COMBATE_POBREZA", "0"}};
    });
    // Without goods, the values are left as they were.
    novo("sem mercadoria nada muda", [](CasoDifal& c) {
        c.item.VALOR_MERCADORIA = 0;
        c.item.DIFAL_VALOR_ICMS_DESTINO = 5;
        c.esperado = {{"DIFAL_VALOR_ICMS_DESTINO", "5"}};
    });
    // The double base with a poverty rate does not take the stub's pair: the base becomes 1100 and
    // the destination value 80.
    novo("base dupla com pobreza", [](CasoDifal& c) {
        c.forma = "D";
        c.item.DIFAL_PERCENTUAL_POBREZA = 2;
        c.esperado = {{"DIFAL_BASE_ICMS_DESTINO", "1100"},
                      {"DIFAL_VALOR_COMBATE_POBREZA", "20"},
                      {"DIFAL_VALOR_ICMS_DESTINO", "80"},
                      {"DIFAL_VALOR_ICMS_INICIO", "0"}};
    });
    // Without reduction or poverty, the double base takes the stub's base and value as they come.
    novo("base dupla sem reducao nem pobreza usa o banco", [](CasoDifal& c) {
        c.forma = "D";
        c.banco = {Dx("1073.17"), Dx("73.17")};
        c.esperado = {{"DIFAL_BASE_ICMS_DESTINO", "1073.17"}, {"DIFAL_VALOR_ICMS_DESTINO", "73.17"}};
    });
    // An empty form gives the same base of 1100 as the "D" row.
    novo("forma vazia segue a base dupla", [](CasoDifal& c) {
        c.forma = "";
        c.item.DIFAL_PERCENTUAL_POBREZA = 2;
        c.esperado = {{"DIFAL_BASE_ICMS_DESTINO", "1100"}};
    });
}

void TstExternoItens::difal() {
    QFETCH(CasoDifal, caso);
    std::vector<t::ArgumentosDifalBanco> chamadas;
    // Every call to the server stub is recorded so its arguments can be checked afterwards.
    const auto banco = [&](const t::ArgumentosDifalBanco& a) {
        chamadas.push_back(a);
        return caso.banco;
    };
    t::ResultadoDifal r;
    try {
        r = t::CalculaDifal(caso.item, caso.forma, banco);
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
    // No row of this table may be refused.
    QVERIFY(!r.recusa);
    confereItem(r.item, caso.esperado);
    QCOMPARE(r.item.FORMA_CALCULO_DIFAL, caso.forma);
    for (const auto& a : chamadas) {
        QCOMPARE(a.forma, caso.forma);
        QCOMPARE(a.valorMercadoria.texto(), caso.item.VALOR_MERCADORIA.texto());
        // The stub always receives the difference 18 − 12 = 6, the origin rate 12, the case's
        // goods value and its destination rate.
        QCOMPARE(a.diferencialAliquota.texto(), QString("6"));
        QCOMPARE(a.aliquotaEstadoOrigem.texto(), QString("12"));
        QCOMPARE(a.aliquotaIcmsInterno.texto(), caso.item.DIFAL_ALIQUOTA_ICMS_DESTINO.texto());
    }
}

void TstExternoItens::difalSemDivisaoPorZero() {
    // A destination rate of 100 with a reduction grosses the base up by 1 / (1 - 1).
    t::ItemEntrada i;
    i.VALOR_MERCADORIA = 1000;
    i.DIFAL_ALIQUOTA_INTERESTADUAL = 12;
    i.DIFAL_ALIQUOTA_ICMS_DESTINO = 100;
    i.DIFAL_ALIQUOTA_REDUCAO_DESTINO = 10;
    i.DIFAL_PERCENTUAL_PARTILHA = 100;
    // A refusal must leave this stored destination value of 7 untouched.
    i.DIFAL_VALOR_ICMS_DESTINO = 7;
    // The "D" form and the empty form, which follows it, both go through the same gross-up.
    for (const QString& forma : {QString("D"), QString("")}) {
        t::ResultadoDifal r;
        try {
            r = t::CalculaDifal(i, forma, [](const t::ArgumentosDifalBanco&) {
                return t::DifalBanco{1000, 880};
            });
        } catch (const std::exception& e) {
            QFAIL(qPrintable(forma + ": " + e.what()));
        }
        // Refused with a message, or computed; never a base below zero.
        if (!r.recusa)
            QVERIFY(!r.item.DIFAL_BASE_ICMS_DESTINO.negativo());
        else
            QCOMPARE(r.item.DIFAL_VALOR_ICMS_DESTINO.texto(), QString("7"));
    }
}

void TstExternoItens::formaCalculoDifal_data() {
    QTest::addColumn<CasoFormaDifal>("caso");
    const auto novo = [](const char* nome, auto ajusta) {
        CasoFormaDifal c;
        // Every row's item has CST "000", states RS to SP, category 10, CFOP 2102 and its entry
        // date; parametro builds rows for the same states and category.
        c.item = {"000", "RS", "SP", 10, 1, 2, 5, 2102, QDate(2018, 11, 4)};
        ajusta(c);
        QTest::newRow(nome) << c;
    };
    const auto parametro = [](const char* forma, qint64 natureza, qint64 enquadramento,
                              qint64 classificacao) {
        t::ParametroDifal p;
        p.difalFormaCalculo = QString(forma);
        p.naturezaEstabelecimento = natureza;
        p.enquadramentoEstabelecimento = enquadramento;
        p.idClassificacaoFiscal = classificacao;
        p.ufOrigem = "RS";
        p.ufDestino = "SP";
        p.sequencialCategoriaEntrada = 10;
        return p;
    };
    // When nothing is found the form is "U".
    novo("nada encontrado", [](CasoFormaDifal& c) { c.forma = "U"; });
    novo("so o fornecedor", [](CasoFormaDifal& c) {
        c.fornecedor = std::optional<QString>("D");
        c.forma = "D";
    });
    novo("fornecedor sem forma", [](CasoFormaDifal& c) {
        c.fornecedor = std::optional<QString>();
        c.forma = "";
    });
    // The classification's exception wins over the supplier.
    novo("excecao da classificacao antes do fornecedor", [](CasoFormaDifal& c) {
        c.excecao = std::optional<QString>("X");
        c.fornecedor = std::optional<QString>("D");
        c.forma = "X";
    });
    // A parameter matching natureza and enquadramento beats one matching natureza alone, and both
    // beat the supplier's "D".
    novo("natureza e enquadramento antes de natureza", [&](CasoFormaDifal& c) {
        c.automatico = true;
        c.parametros = {parametro("A", 1, 0, 0), parametro("B", 1, 2, 0)};
        c.fornecedor = std::optional<QString>("D");
        c.forma = "B";
    });
    // Z, without columns, is listed first, yet A wins.
    novo("parametro sem colunas vem por ultimo", [&](CasoFormaDifal& c) {
        c.automatico = true;
        c.parametros = {parametro("Z", 0, 0, 0), parametro("A", 1, 0, 0)};
        c.forma = "A";
    });
    // The parameter matching all three columns wins.
    novo("as tres colunas vem primeiro", [&](CasoFormaDifal& c) {
        c.automatico = true;
        c.parametros = {parametro("B", 1, 2, 0), parametro("C", 0, 2, 5), parametro("T", 1, 2, 5)};
        c.forma = "T";
    });
    // A classification match wins over an enquadramento match.
    novo("classificacao antes de enquadramento", [&](CasoFormaDifal& c) {
        c.automatico = true;
        c.parametros = {parametro("E", 0, 2, 0), parametro("C", 0, 0, 5)};
        c.forma = "C";
    });
    // Without automatic entry taxes the parameters are ignored, and the supplier's form applies.
    novo("parametros ignorados sem imposto automatico", [&](CasoFormaDifal& c) {
        c.parametros = {parametro("B", 1, 2, 0)};
        c.fornecedor = std::optional<QString>("D");
        c.forma = "D";
    });
    // A parameter for CFOP 1102 does not match the item's 2102, so the supplier's form applies.
    novo("CFOP diferente nao vale", [&](CasoFormaDifal& c) {
        c.automatico = true;
        auto p = parametro("B", 0, 0, 0);
        p.codigoNaturezaOperacao = 1102;
        c.parametros = {p};
        c.fornecedor = std::optional<QString>("D");
        c.forma = "D";
    });
    // The row with CST "020" does not match "000", while the one with "0" does.
    novo("CST diferente nao vale", [&](CasoFormaDifal& c) {
        c.automatico = true;
        auto p = parametro("B", 0, 0, 0);
        p.codigoSituacaoTributaria = "020";
        auto todos = parametro("T", 0, 0, 0);
        todos.codigoSituacaoTributaria = "0";
        c.parametros = {p, todos};
        c.forma = "T";
    });
    // A period ending on the entry day still applies.
    novo("vigencia termina no dia da entrada", [&](CasoFormaDifal& c) {
        c.automatico = true;
        auto p = parametro("B", 0, 0, 0);
        p.dataInicial = QDate(2018, 11, 4);
        p.dataFinal = QDate(2018, 11, 4);
        c.parametros = {p};
        c.forma = "B";
    });
    // A period that ended the day before does not, so the supplier's "D" applies.
    novo("vigencia vencida", [&](CasoFormaDifal& c) {
        c.automatico = true;
        auto p = parametro("B", 0, 0, 0);
        p.dataFinal = QDate(2018, 11, 3);
        c.parametros = {p};
        c.fornecedor = std::optional<QString>("D");
        c.forma = "D";
    });
    // Origin PR does not match RS, and with no supplier row the result is "U".
    novo("outro par de estados", [&](CasoFormaDifal& c) {
        c.automatico = true;
        auto p = parametro("B", 0, 0, 0);
        p.ufOrigem = "PR";
        c.parametros = {p};
        c.forma = "U";
    });
    // An item without natureza accepts a parameter with natureza 3.
    novo("item sem natureza aceita parametro com natureza", [&](CasoFormaDifal& c) {
        c.automatico = true;
        c.item.naturezaEstabelecimento = 0;
        c.parametros = {parametro("N", 3, 0, 0)};
        c.forma = "N";
    });
    // A matched parameter with a null form yields "", without falling back to the supplier's "D".
    novo("parametro com forma nula", [&](CasoFormaDifal& c) {
        c.automatico = true;
        auto p = parametro("B", 0, 0, 0);
        p.difalFormaCalculo.reset();
        c.parametros = {p};
        c.fornecedor = std::optional<QString>("D");
        c.forma = "";
    });
}

// Compares the chosen form string with the row's expectation.
void TstExternoItens::formaCalculoDifal() {
    QFETCH(CasoFormaDifal, caso);
    QCOMPARE(
        t::BuscaFormaCalculoDifal(caso.item, caso.automatico, caso.parametros, caso.excecao, caso.fornecedor),
        caso.forma);
}

// ---------------------------------------------------------------------------------------------------
// The item list and the item form on the database

void TstExternoItens::initMain() {
    // Dates are read and written in the clerks' zone, which skipped midnight on 2018-11-04.
    qputenv("TZ", "America/Sao_Paulo");
    // tzset makes the C library reread TZ now, after qputenv changed it.
    tzset();
}

void TstExternoItens::gravacaoDoItem() {
    // The header's totals are out of date: the save brings them from the items.
    Cenario c("UPDATE brexa_mat.nota_entrada SET total_produtos = 1, valor_total = 1 WHERE "
              "sequencial_nota_entrada = 10;");
    // Read inside the callback while the form still exists, since a successful save closes it.
    bool fechou = false;
    c.noItem(10, 1001, [&](TF_NotasEntradaDetalheItem& i) {
        QVERIFY(i.PageControl2->isTabVisible(i.PageControl2->indexOf(i.tbDifal))); // CFOP 2102
        // Typing 18 over the stored 12 recomputes the value at once: 1000 × 18 % = 180.
        QVERIFY(digita(&i, "DBEdit18", "18"));
        QCOMPARE(campo(i, "VALOR_ICMS_NFE").toDouble(), 180.0);
        i.B_Grava->click();
        fechou = !i.isVisible();
    });
    // On failure, the recorded messages explain why the form stayed open.
    QVERIFY2(fechou, qPrintable(c.erros().join(" | ")));
    QCOMPARE(c.erros(), QStringList());
    // libpq reports the form's connection as idle, so the save left no transaction open.
    QCOMPARE(PQtransactionStatus(c.banco.m_conn), PQTRANS_IDLE);
    // Everything committed: the item, the server's tax lines made again, the header's totals.
    QCOMPARE(c.valor("SELECT icms = 18 AND valor_icms_nfe = 180 FROM brexa_mat.item_entrada "
                     "WHERE sequencial_item_entrada = 1001"),
             QString("t"));
    // The stale line with rate 99 is gone, and exactly one ICMS line matches the new rate and
    // value.
    QCOMPARE(c.valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 10 "
                     "AND aliquota = 99"),
             QString("0"));
    QCOMPARE(
        c.valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 10 "
                "AND codigo_tipo_imposto = 1 AND aliquota = 18 AND imposto_calculado = 180 AND origem = 'A'"),
        QString("1"));
    // The totals the scenario set to 1 come back as 1000.
    QCOMPARE(c.valor("SELECT total_produtos = 1000 AND valor_total = 1000 AND substituicao_icms = 0 "
                     "FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
             QString("t"));
    // The header went back with its dates as they were, the skipped midnight included.
    QCOMPARE(c.valor("SELECT data_emissao = DATE '2018-11-03' AND data_entrada = DATE '2018-11-04' "
                     "AND data_baixa_divergencia = TIMESTAMP '2018-11-04 00:00:00' "
                     "FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
             QString("t"));
}

void TstExternoItens::falhaNaTributacaoDesfazTudo() {
    Cenario c;
    // The trigger refuses every insert into the tax lines, so the save's regeneration fails.
    c.executa(kFalhaTributacao);
    // Row and header are read before the form opens, to compare with them after the refused save.
    const QString antes = c.linha(1001);
    const QString cabecalho = c.valor("SELECT row_to_json(n)::text FROM brexa_mat.nota_entrada n "
                                      "WHERE sequencial_nota_entrada = 10");
    bool aberto = false;
    c.noItem(10, 1001, [&](TF_NotasEntradaDetalheItem& i) {
        QVERIFY(digita(&i, "DBEdit18", "18"));
        i.B_Grava->click();
        aberto = i.isVisible();
        // After the refusal the form stays in Edit with the typed 18 and the recomputed 180, the
        // connection has no transaction left, and the stored row is unchanged even while the form
        // is still open.
        QCOMPARE(i.MainTable->state(), brexa::db::DataSet::State::Edit);
        QCOMPARE(campo(i, "ICMS").toDouble(), 18.0);
        QCOMPARE(campo(i, "VALOR_ICMS_NFE").toDouble(), 180.0);
        QCOMPARE(PQtransactionStatus(c.banco.m_conn), PQTRANS_IDLE);
        QCOMPARE(c.linha(1001), antes);
    });
    QVERIFY(aberto);
    QVERIFY2(c.erros().join(" | ").contains("Tributação recusada pelo servidor"),
             qPrintable(c.erros().join(" | ")));
    QCOMPARE(c.linha(1001), antes);
    QCOMPARE(
        c.valor(
            "SELECT row_to_json(n)::text FROM brexa_mat.nota_entrada n WHERE sequencial_nota_entrada = 10"),
        cabecalho);
    // The old line with rate 99 is still there: its deletion was undone with the rest.
    QCOMPARE(c.valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 10 "
                     "AND aliquota = 99"),
             QString("1"));
}

void TstExternoItens::semAlteracaoNaoRegenera() {
    Cenario c;
    const QString antes = c.linha(1001);
    // The form is only opened and then left through the exit, answering No.
    c.noItem(10, 1001, [](TF_NotasEntradaDetalheItem& i) { QVERIFY(i.isVisible()); });
    QCOMPARE(c.erros(), QStringList());
    QCOMPARE(c.linha(1001), antes);
    // The stale rate-99 line survives, so no regeneration ran.
    QCOMPARE(c.valor("SELECT count(*) FROM brexa_mat.tributacao_entrada WHERE sequencial_nota_entrada = 10 "
                     "AND aliquota = 99"),
             QString("1"));
}

void TstExternoItens::recusasAoGravar_data() {
    QTest::addColumn<QString>("sql");      // run before the form opens
    QTest::addColumn<QString>("edit");     // where the clerk types, or empty
    QTest::addColumn<QString>("texto");    // what is typed
    QTest::addColumn<QString>("mensagem"); // the refusal, or empty when the save goes through
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QString>("aba"); // the tax tab in front, or empty
    // An UPDATE of item 1001 whose SET clause each row fills in with arg.
    const QString item = "UPDATE brexa_mat.item_entrada SET %1 WHERE sequencial_item_entrada = 1001;";
    // The deferral edit takes the decimal comma, as the clerk types it.
    QTest::newRow("diferido acima de 100%")
        << item.arg("codigo_situacao_tributaria = '051'") << "edtIcmsDiferido"
        << "100,01"
        << "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"
        << "edtIcmsDiferido"
        << "TabSheet3";
    QTest::newRow("diferido negativo")
        << item.arg("codigo_situacao_tributaria = '051'") << "edtIcmsDiferido"
        << "-0,01"
        << "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"
        << "edtIcmsDiferido"
        << "TabSheet3";
    // Exactly 100 is accepted.
    QTest::newRow("diferido de 100% passa")
        << item.arg("codigo_situacao_tributaria = '051'") << "edtIcmsDiferido"
        << "100"
        << ""
        << ""
        << "";
    // A code without ST credit, given an ST value, needs the format.
    QTest::newRow("ST sem credito sem formato")
        << item.arg("codigo_situacao_tributaria = '060', valor_icms_st = 5, valor_total = 1005") << ""
        << ""
        << "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório "
           "Informar o "
           "Formato!"
        << "DBLCBFormatoICMSST"
        << "TabSheet4";
    QTest::newRow("ST formato 2 sem aliquota")
        << item.arg("codigo_situacao_tributaria = '060', valor_icms_st = 5, valor_total = 1005, "
                    "formato_icms_st_retido = 2, base_calculo_icms_st_retido = 100, valor_icms_st_retido = 5")
        << ""
        << ""
        << "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
           "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"
        << "DBLCBFormatoICMSST"
        << "TabSheet4";
    QTest::newRow("ST com credito sem base") << item.arg("codigo_situacao_tributaria = '010'") << ""
                                             << ""
                                             << "Informe Base Calculo ICMS ST "
                                             << "DbEdtBaseCalculoAproveitamentoICMSST"
                                             << "TabSheet4";
    QTest::newRow("NCM desconhecido")
        << item.arg("ncm = '12345678'") << ""
        << ""
        << "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!"
        << "DBEdit24"
        << "";
    // "99999999" is accepted, although kItens registers only one classification.
    QTest::newRow("NCM 99 passa") << item.arg("ncm = '99999999'") << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "";
    QTest::newRow("reducao sem aliquota") << item.arg("codigo_situacao_tributaria = '020'") << ""
                                          << ""
                                          << "Atenção! Para CST de ICMS que utilize Redução da Base de "
                                             "Cálculo, é necessário informar a Aliquota de "
                                             "Redução."
                                          << "DBEdit20"
                                          << "TabSheet3";
    // The supplier's DIFAL form is set to double base, and the item gets a rate difference of 6
    // with no internal rate.
    QTest::newRow("base dupla sem aliquota interna")
        << "UPDATE brexa_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 100;" +
               item.arg("diferencial_aliquota = 6")
        << ""
        << ""
        << "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao "
           "Diferencial de Alíquota."
        << "DBEdit37"
        << "TabSheet3";
    QTest::newRow("CFOP de saida") << item.arg("codigo_natureza_operacao = 6102") << ""
                                   << ""
                                   << "O CFOP informado não é de Entrada! Por favor, verifique! "
                                   << "DBEdit22"
                                   << "";
    // Removing the CFOP's credit-type link makes the item's stored type not allowed.
    QTest::newRow("tipo de credito nao permitido")
        << "DELETE FROM brexa_fis.tipo_credito_cfop WHERE codigo_natureza_operacao = 2102;"
        << ""
        << ""
        << "Tipo de Crédito não permitido para o CFOP 2102! "
        << "DBEdit50"
        << "TabSheet6";
    QTest::newRow("IPI sem aliquota") << item.arg("ipi = 0") << ""
                                      << ""
                                      << "A alíquota de IPI deve ser maior que zero. Por favor verifique!"
                                      << "DBEdit21"
                                      << "TabSheet5";
    QTest::newRow("PIS sem aliquota")
        << item.arg("aliquota_percentual_pis = 0") << ""
        << ""
        << "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"
        << "DBEdit53"
        << "TabSheet6";
    // The entity becomes a natural person, and the item gets code 56, which kItens registers
    // without permission for natural persons.
    QTest::newRow("pessoa fisica")
        << "UPDATE brexa_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 1000;" +
               item.arg("situacao_tributaria_pis = 56")
        << ""
        << ""
        << "Situação Tributária 56 de Pis/Cofins não permitida para pessoa física!"
        << "DBEdit51"
        << "TabSheet6";
    // The category now demands a remittance invoice, and the refusal puts focus on the edit for
    // it.
    QTest::newRow("nota de remessa obrigatoria")
        << "UPDATE brexa_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1 "
           "WHERE sequencial_categoria_entrada = 10;"
        << ""
        << ""
        << "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
           "Retorno por "
           "Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!"
        << "edtNotaRemessa"
        << "";
}

namespace {
// Whether the focus is on the named control or inside it.
bool focoEm(QWidget* janela, const QString& nome) {
    // Walks up from the focused widget, so focus on an inner editor of a composite control counts
    // as focus on that control.
    for (QWidget* w = janela->focusWidget(); w; w = w->parentWidget())
        if (w->objectName() == nome) return true;
    return false;
}
} // namespace

void TstExternoItens::recusasAoGravar() {
    QFETCH(QString, sql);
    QFETCH(QString, edit);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    QFETCH(QString, foco);
    QFETCH(QString, aba);
    Cenario c(sql);
    // Read before the form opens; a refused save must leave the row as it was.
    const QString antes = c.linha(1001);
    bool aberto = true;
    QString focado, abaNaFrente, digitado;
    brexa::db::DataSet::State estado{};
    c.noItem(10, 1001, [&](TF_NotasEntradaDetalheItem& i) {
        if (!edit.isEmpty()) QVERIFY2(digita(&i, qPrintable(edit), texto), qPrintable(c.erros().join(" | ")));
        // Looked up before the save so the typed text can be read after it; the text is used only
        // when the case typed.
        QWidget* w = i.findChild<QLineEdit*>(edit);
        i.B_Grava->click();
        aberto = i.isVisible();
        // When focus sits inside the expected control the expected name is recorded; otherwise the
        // focused widget's own name is recorded, or "(nenhum)".
        focado =
            focoEm(&i, foco) ? foco : (i.focusWidget() ? i.focusWidget()->objectName() : QString("(nenhum)"));
        abaNaFrente = abaAtual(i);
        estado = i.MainTable->state();
        if (w) digitado = static_cast<QLineEdit*>(w)->text();
    });
    const QStringList erros = c.erros();
    // An empty message means the save must go through: the form closes and no box is shown.
    if (mensagem.isEmpty()) {
        QVERIFY2(!aberto, qPrintable(erros.join(" | ")));
        QCOMPARE(erros, QStringList());
        return;
    }
    // The refusal must be the last box shown, though other boxes may come before it.
    QVERIFY2(!erros.isEmpty() && erros.last().startsWith(mensagem), qPrintable(erros.join(" | ")));
    QVERIFY(aberto);
    // The item stays in Edit so the clerk can correct it.
    QCOMPARE(estado, brexa::db::DataSet::State::Edit);
    QCOMPARE(focado, foco);
    if (!aba.isEmpty()) QCOMPARE(abaNaFrente, aba);
    if (!edit.isEmpty()) // the edit shows the typed amount in its own format
        QCOMPARE(QString(digitado).replace(',', '.').toDouble(), QString(texto).replace(',', '.').toDouble());
    QCOMPARE(c.linha(1001), antes);
}

void TstExternoItens::codigosVinculados_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("aba");
    // Codes with a quote character, at the start or in the middle.
    QTest::newRow("CST de ICMS com aspa") << "DBEdit23"
                                          << "'--" << kIcmsNaoCadastrado << "TabSheet3";
    QTest::newRow("CST de ICMS com aspa no meio") << "DBEdit23"
                                                  << "x'y" << kIcmsNaoCadastrado << "TabSheet3";
    QTest::newRow("CST de IPI com aspa")
        << "DBEdit38"
        << "'x"
        << "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"
        << "TabSheet5";
}

void TstExternoItens::codigosVinculados() {
    QFETCH(QString, edit);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    QFETCH(QString, aba);
    Cenario c;
    bool saiu = true;
    QString focado, abaNaFrente;
    c.noItem(10, 1001, [&](TF_NotasEntradaDetalheItem& i) {
        saiu = digita(&i, qPrintable(edit), texto);
        focado = i.focusWidget() ? i.focusWidget()->objectName() : QString();
        abaNaFrente = abaAtual(i);
    });
    // The exit is refused, focus stays in the edit, and its tax tab is in front.
    QVERIFY(!saiu);
    QCOMPARE(focado, edit);
    QCOMPARE(abaNaFrente, aba);
    const QStringList erros = c.erros();
    QVERIFY2(erros.contains(mensagem), qPrintable(erros.join(" | ")));
    // No message may speak of a syntax error, in English or in Portuguese.
    for (const QString& e : erros)
        QVERIFY2(!e.contains("syntax", Qt::CaseInsensitive) && !e.contains("sintaxe", Qt::CaseInsensitive),
                 qPrintable(e));
}

void TstExternoItens::limitesVoltamComoForam() {
    // An item at the limits of its columns: the largest key of numeric(10), 11 integer digits of
    // quantity with 4 places, a unit price of 7 places and 13 integer digits of money (the goods
    // value is what price times quantity gives), an empty text next to a NULL.
    const QString mercadoria = "round(99999999999.9999 * 99.9900001, 2)";
    // The goods value comes from the server's own rounding of quantity times price, so the
    // inserted row and the expected text vm agree to the cent.
    Cenario c(QString(R"SQL(
DELETE FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 1001;
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, ncm, iva_inciso, iva_caixa,
   quantidade, quantidade_conversao, quantidade_und, codigo_unidade_medida, unidade_entrada, valor_unitario_item,
   percentual_desconto_item, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_base_credito,
   codigo_tipo_credito, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi,
   situacao_tributaria_pis, aliquota_percentual_pis, aliquota_percentual_cofins, valor_pis_nfe, valor_cofins_nfe,
   base_diferencial_aliquota, valor_diferencial_aliquota, difal_base_icms_destino, difal_aliquota_icms_destino)
VALUES (9999999999, 10, 1, 1, '73181500', '', NULL, 99999999999.9999, 99999999999.9999, 99999999999.9999, 'UN', 'UN',
        99.9900001, 0, %1, %1, 2102, 1, 101, '040', 0, %1, 0, '03', 70, 0, 0, 0, 0, %1, 0, 1234567890123.45, 17.9999);
UPDATE brexa_mat.nota_entrada SET total_produtos = %1, valor_total = %1 WHERE sequencial_nota_entrada = 10;
)SQL")
                  .arg(mercadoria));
    const QString vm = c.valor("SELECT " + mercadoria);
    QCOMPARE(vm.size(), 16); // 13 digits, the point and 2 places
    bool fechou = false;
    c.noItem(10, 9999999999, [&](TF_NotasEntradaDetalheItem& i) {
        // DBEdit6 receives a percentage of 1.2345, written with the decimal comma.
        QVERIFY(digita(&i, "DBEdit6", "1,2345"));
        i.B_Grava->click();
        fechou = !i.isVisible();
    });
    QVERIFY2(fechou, qPrintable(c.erros().join(" | ")));
    QCOMPARE(c.erros(), QStringList());
    const QString item = "SELECT %1 FROM brexa_mat.item_entrada WHERE sequencial_item_entrada = 9999999999";
    // The typed value lands in percentual_desconto, and the goods value, total and ICMS base still
    // equal vm.
    QCOMPARE(c.valor(item.arg("percentual_desconto")), QString("1.2345"));
    QCOMPARE(c.valor(item.arg("quantidade_conversao")), QString("99999999999.9999"));
    QCOMPARE(c.valor(item.arg("quantidade_und")), QString("99999999999.9999"));
    QCOMPARE(c.valor(item.arg("quantidade")), QString("99999999999.9999"));
    QCOMPARE(c.valor(item.arg("valor_unitario_item")), QString("99.9900001"));
    QCOMPARE(c.valor(item.arg("valor_mercadoria")), vm);
    QCOMPARE(c.valor(item.arg("valor_total")), vm);
    QCOMPARE(c.valor(item.arg("base_calculo_icms")), vm);
    QCOMPARE(c.valor(item.arg("difal_base_icms_destino")), QString("1234567890123.45"));
    QCOMPARE(c.valor(item.arg("difal_aliquota_icms_destino")), QString("17.9999"));
    // iva_caixa was NULL and stays NULL.
    QCOMPARE(c.valor(item.arg("iva_caixa IS NULL")), QString("t"));
    QCOMPARE(c.valor("SELECT total_produtos FROM brexa_mat.nota_entrada WHERE sequencial_nota_entrada = 10"),
             vm);
    // An empty text is the ERP database's NULL (it holds no empty text apart from NULL).
    QCOMPARE(c.valor(item.arg("iva_inciso IS NULL")), QString("t"));
}

void TstExternoItens::cadeiaCircularTermina() {
    // Invoices 20 and 21 of the same supplier each name the other as the invoice they complement.
    Cenario c(R"SQL(
INSERT INTO brexa_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, situacao, origem,
   sequencial_categoria_entrada, codigo_fornecedor, codigo_indice, sequencial_transportadora, total_produtos,
   valor_total, nota_complemento, serie_complemento)
VALUES (20, 1, 20, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1, 1, 100, 100, 21, '1'),
       (21, 1, 21, '1', 'NFE', '2024-03-09', '2024-03-10', 'F', 'M', 10, 100, 1, 1, 20, 20, 20, '1');
INSERT INTO brexa_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade,
   quantidade_conversao, quantidade_und, codigo_unidade_medida, unidade_entrada, valor_unitario_item, valor_mercadoria,
   valor_total)
VALUES (2001, 20, 1, 1, 4, 4, 4, 'UN', 'UN', 25, 100, 100), (2101, 21, 1, 1, 0, 0, 0, 'UN', 'UN', 0, 20, 20);
)SQL");
    QString unitario;
    c.noItem(20, 2001, [&](TF_NotasEntradaDetalheItem& i) {
        // After DBEdit7 is left with 0, the unsaved VALOR_UNITARIO is read while the form is still
        // open.
        QVERIFY(digita(&i, "DBEdit7", "0"));
        unitario = campo(i, "VALOR_UNITARIO");
    });
    // Each invoice of the chain counted once: (100 + 20) / (4 + 0).
    QCOMPARE(unitario.toDouble(), 30.0);
}

// The display formats the invoice form's item list must give its fields, compared exactly as
// pattern text.
void TstExternoItens::formatosDaLista_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("formato");
    QTest::newRow("VALOR_MERCADORIA") << "VALOR_MERCADORIA"
                                      << "###,###,##0.00";
    QTest::newRow("VALOR_ICMS_NFE") << "VALOR_ICMS_NFE"
                                    << "###,###,##0.00";
    QTest::newRow("ALIQUOTA_ICMS_ST") << "ALIQUOTA_ICMS_ST"
                                      << "#0.00";
    QTest::newRow("ALIQUOTA_ESTADO_ORIGEM") << "ALIQUOTA_ESTADO_ORIGEM"
                                            << "#0.00";
    QTest::newRow("ALIQUOTA_ISS") << "ALIQUOTA_ISS"
                                  << ",0.00";
    QTest::newRow("QUANTIDADE_UND") << "QUANTIDADE_UND"
                                    << ",0.0000";
    QTest::newRow("ICMS_DIFERIDO") << "ICMS_DIFERIDO"
                                   << ",0.0000";
    QTest::newRow("REDUCAO_ICMS") << "REDUCAO_ICMS"
                                  << "###,###,##0.0000";
    QTest::newRow("ANULACAO_PROPORCIONAL") << "ANULACAO_PROPORCIONAL"
                                           << "#0.0000";
    QTest::newRow("VALOR_UNITARIO") << "VALOR_UNITARIO"
                                    << "###,##0.0000000";
    QTest::newRow("VALOR_UNITARIO_ITEM") << "VALOR_UNITARIO_ITEM"
                                         << ",0.0000000";
    QTest::newRow("CUSTO_MEDIO") << "CUSTO_MEDIO"
                                 << "###,##0.000000";
    QTest::newRow("QUANTIDADE_CAIXA") << "QUANTIDADE_CAIXA"
                                      << ",0";
}

void TstExternoItens::formatosDaLista() {
    QFETCH(QString, campo);
    QFETCH(QString, formato);
    Cenario c;
    QString lido;
    bool botao = false;
    c.naNota(10, [&](TF_NotasEntradaDetalhe& f) {
        // A field missing from the list reads as "(sem campo)", which no row expects.
        brexa::db::Field* fld = f.itemEntrada()->findField(campo);
        lido = fld ? fld->displayFormat() : QString("(sem campo)");
        // The item change button must also be enabled.
        botao = f.b_modifica_item->isEnabled();
    });
    QCOMPARE(lido, formato);
    QVERIFY(botao);
}

void TstExternoItens::liberacaoSemSituacao() {
    // Without an ICMS situation the value cannot be released.
    {
        // The item loses its ICMS code before the form opens.
        Cenario c("UPDATE brexa_mat.item_entrada SET codigo_situacao_tributaria = NULL "
                  "WHERE sequencial_item_entrada = 1001;");
        c.noItem(10, 1001, [&](TF_NotasEntradaDetalheItem& i) {
            // The click is undone: the box is unticked, the value edit read-only and the release
            // field 0.
            clica(i.chkLiberadoICMS);
            QVERIFY(!i.chkLiberadoICMS->isChecked());
            QVERIFY(i.findChild<QLineEdit*>("DBEdit5")->isReadOnly());
            QCOMPARE(i.MainTable->fieldByName("LIBERADO_VALOR_ICMS_NFE").asInteger(), qint64(0));
        });
    }
    // A taxed item: the released value is typed, kept by the recomputation of the same rate, and
    // withdrawn when the rate changes.
    Cenario c;
    c.noItem(10, 1001, [&](TF_NotasEntradaDetalheItem& i) {
        clica(i.chkLiberadoICMS);
        QVERIFY(i.chkLiberadoICMS->isChecked());
        QVERIFY(!i.findChild<QLineEdit*>("DBEdit5")->isReadOnly());
        // Releasing does not touch the stored 1000 × 12 % = 120.
        QCOMPARE(campo(i, "VALOR_ICMS_NFE").toDouble(), 120.0);
        QVERIFY(digita(&i, "DBEdit5", "119,99"));
        // Retyping the same rate keeps the released 119.99 and the ticked box.
        QVERIFY(digita(&i, "DBEdit18", "12"));
        QCOMPARE(campo(i, "VALOR_ICMS_NFE").toDouble(), 119.99);
        QVERIFY(i.chkLiberadoICMS->isChecked());
        // A new rate unticks the box and recomputes 1000 × 18 % = 180.
        QVERIFY(digita(&i, "DBEdit18", "18"));
        QVERIFY(!i.chkLiberadoICMS->isChecked());
        QCOMPARE(campo(i, "VALOR_ICMS_NFE").toDouble(), 180.0);
    });
    QCOMPARE(c.erros(), QStringList());
}

// QTEST_MAIN provides main: it calls initMain, creates the application and runs every slot in
// order.
QTEST_MAIN(TstExternoItens)
#include "tst_externo_itens.moc"
