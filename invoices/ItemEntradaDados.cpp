/*
 * Moves an incoming invoice's item, header and company deductions between dataset fields and the
 * plain structs of the tax rules. It also turns the rules' results back into widget states and
 * message boxes. Three tables of field name and member pointer, built by macros that stringify
 * each member name, drive both LeItem and EscreveItem, so a dataset column and its struct member
 * must share one name. Reads give default values for a missing or null column, and EscreveItem
 * sets only the fields whose member changed. The situation and CFOP readers each open a
 * parameterised query through Consulta and return nothing for a blank code or a code with no row.
 */
#include "ItemEntradaDados.h"

#include "ItemEntradaSql.h"

#include "db/decimal.h"
#include "dialogs/Messages.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

namespace brexa::invoices::dados {

namespace {

// The item's fields the rules read and write, by kind.
struct CampoDecimal {
    const char* nome;
    // A pointer to member, so one loop can read or write any listed field of any item.
    t::Decimal t::ItemEntrada::*membro;
};
struct CampoLogico {
    const char* nome;
    bool t::ItemEntrada::*membro;
};
struct CampoTexto {
    const char* nome;
    QString t::ItemEntrada::*membro;
};

// Stringifies the member name, so BREXA_D(ICMS) yields {"ICMS", &t::ItemEntrada::ICMS}: the column
// looked up is always the member's own name.
#define BREXA_D(n)                                                                                           \
    CampoDecimal {                                                                                           \
#n, &t::ItemEntrada::n                                                                               \
    }
#define BREXA_L(n)                                                                                           \
    CampoLogico {                                                                                            \
#n, &t::ItemEntrada::n                                                                               \
    }
#define BREXA_T(n)                                                                                           \
    CampoTexto {                                                                                             \
#n, &t::ItemEntrada::n                                                                               \
    }

// A decimal member added here is carried by both LeItem and EscreveItem. A column the dataset
// lacks reads as the default Decimal and is skipped on write.
const CampoDecimal kDecimaisItem[] = {
    BREXA_D(QUANTIDADE_CAIXA),
    BREXA_D(QUANTIDADE_CONVERSAO),
    BREXA_D(QUANTIDADE_UND),
    BREXA_D(QUANTIDADE),
    BREXA_D(VALOR_UNITARIO_ITEM),
    BREXA_D(PERCENTUAL_DESCONTO_ITEM),
    BREXA_D(VALOR_DESCONTO_ITEM),
    BREXA_D(VALOR_MERCADORIA),
    BREXA_D(VALOR_IPI),
    BREXA_D(VALOR_FRETE),
    BREXA_D(VALOR_TOTAL),
    BREXA_D(VALOR_UNITARIO),
    BREXA_D(PERCENTUAL_DESCONTO),
    BREXA_D(VALOR_DESCONTO),
    BREXA_D(PERCENTUAL_ACRESCIMO),
    BREXA_D(VALOR_ACRESCIMO),
    BREXA_D(TOTAL_PRODUTOS_NOTA),
    BREXA_D(DESCONTOS_NOTA),
    BREXA_D(DESPESAS_ACESSORIAS_NOTA),
    BREXA_D(FRETE_NOTA),
    BREXA_D(ICMS),
    BREXA_D(REDUCAO_ICMS),
    BREXA_D(BASE_CALCULO_ICMS),
    BREXA_D(VALOR_ICMS_NFE),
    BREXA_D(VALOR_ICMS_DESTACADO_NFE),
    BREXA_D(ICMS_DIFERIDO),
    BREXA_D(ALIQUOTA_DESONERACAO),
    BREXA_D(VALOR_DESONERACAO),
    BREXA_D(ALIQUOTA_ESTADO_ORIGEM),
    BREXA_D(ALIQUOTA_ICMS_INTERNO),
    BREXA_D(DIFERENCIAL_ALIQUOTA),
    BREXA_D(BASE_DIFERENCIAL_ALIQUOTA),
    BREXA_D(VALOR_DIFERENCIAL_ALIQUOTA),
    BREXA_D(VALOR_ICMS_ST),
    BREXA_D(BASE_CALCULO_ICMS_ST),
    BREXA_D(ALIQUOTA_ICMS_ST),
    BREXA_D(ALIQUOTA_REDUCAO_ICMS_ST),
    BREXA_D(ANULACAO_PROPORCIONAL),
    BREXA_D(BASE_CALCULO_ICMS_ST_RETIDO),
    BREXA_D(ALIQUOTA_ICMS_ST_RETIDO),
    BREXA_D(ALIQUOTA_RED_ICMS_ST_RETIDO),
    BREXA_D(VALOR_ICMS_ST_RETIDO),
    BREXA_D(IPI),
    BREXA_D(BASE_CALCULO_IPI),
    BREXA_D(VALOR_IPI_NFE),
    BREXA_D(ALIQUOTA_PIS),
    BREXA_D(ALIQUOTA_COFINS),
    BREXA_D(ALIQUOTA_PERCENTUAL_PIS),
    BREXA_D(ALIQUOTA_PERCENTUAL_COFINS),
    BREXA_D(BASE_CALCULO_PIS),
    BREXA_D(BASE_CALCULO_COFINS),
    BREXA_D(VALOR_PIS_NFE),
    BREXA_D(VALOR_COFINS_NFE),
    BREXA_D(BASE_CALCULO_ISS),
    BREXA_D(ALIQUOTA_ISS),
    BREXA_D(VALOR_ISS),
    BREXA_D(DIFAL_BASE_ICMS_DESTINO),
    BREXA_D(DIFAL_ALIQUOTA_ICMS_DESTINO),
    BREXA_D(DIFAL_ALIQUOTA_REDUCAO_DESTINO),
    BREXA_D(DIFAL_PERCENTUAL_PARTILHA),
    BREXA_D(DIFAL_ALIQUOTA_INTERESTADUAL),
    BREXA_D(DIFAL_VALOR_ICMS_INICIO),
    BREXA_D(DIFAL_VALOR_ICMS_DESTINO),
    BREXA_D(DIFAL_PERCENTUAL_POBREZA),
    BREXA_D(DIFAL_VALOR_COMBATE_POBREZA),
};

// These are stored as numbers. LeItem reads 1 as true and anything else, null included, as false,
// and EscreveItem writes 1 or 0.
const CampoLogico kLogicosItem[] = {
    BREXA_L(CREDITA_ICMS),
    BREXA_L(CREDITA_IPI),
    BREXA_L(CREDITA_PIS),
    BREXA_L(CREDITA_COFINS),
    BREXA_L(CREDITA_ICMS_ST),
    BREXA_L(CREDITA_DIFERENCIAL_ALIQUOTA),
    BREXA_L(POSSUI_EXCECAO_BASE_PIS_COFINS),
    BREXA_L(DEDUZ_ICMS_BASE_PIS),
    BREXA_L(DEDUZ_ICMS_BASE_COFINS),
    BREXA_L(DEDUZ_FECP_BASE_PIS),
    BREXA_L(DEDUZ_FECP_BASE_COFINS),
    BREXA_L(LIBERADO_VALOR_ICMS_NFE),
    BREXA_L(TRIBUTACAO_ALTERADA_MANUAL),
    BREXA_L(LIBERA_VALOR_DESONERACAO),
    BREXA_L(LIBERADO_VALOR_IPI_NFE),
    BREXA_L(LIBERADO_VALOR_PIS_NFE),
    BREXA_L(LIBERADO_VALOR_COFINS_NFE),
    BREXA_L(LIBERADO_VALOR_ISS),
    BREXA_L(LIBERA_BASE_DIF_ALIQUOTA),
};

// Read trimmed, with a null or absent column read as empty text.
const CampoTexto kTextosItem[] = {
    BREXA_T(CODIGO_SITUACAO_TRIBUTARIA),
    BREXA_T(FORMA_CALCULO_DIFAL),
    BREXA_T(SITUACAO_TRIBUTARIA_IPI),
    BREXA_T(SITUACAO_TRIBUTARIA_PIS),
};

#undef BREXA_D
#undef BREXA_L
#undef BREXA_T

// Trimmed and null-checked, unlike the public TextoDe further down, which returns asString()
// untrimmed.
QString textoDe(const db::DataSet& ds, const char* campo) {
    const db::Field* f = ds.findField(QString::fromLatin1(campo));
    return f && !f->isNull() ? f->asString().trimmed() : QString();
}

// Each rule colour maps to a fixed RGB value. Janela and Branco share white, and white is also the
// fallback for a value outside the switch.
QColor corDe(t::Cor cor) {
    switch (cor) {
    case t::Cor::Janela:
    case t::Cor::Branco:
        return Qt::white;
    case t::Cor::Menu:
        return QColor(0xF0, 0xF0, 0xF0);
    case t::Cor::BordaInativa:
        return QColor(0xD4, 0xD0, 0xC8);
    case t::Cor::FaceBotao:
        return QColor(0xEC, 0xE9, 0xD8);
    case t::Cor::Liberado:
        return QColor(0xFF, 0xFF, 0xAE);
    }
    return Qt::white;
}

// Only Cinza differs; every other font colour is black.
QColor fonteDe(t::CorFonte fonte) {
    return fonte == t::CorFonte::Cinza ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black);
}

// A tab page shown or hidden in its tab widget.
void visibilidadeAba(QWidget* pagina, bool visivel) {
    // A tab page's direct parent is the tab widget's internal stack, hence the walk up. The first
    // ancestor tab widget holding the page has its tab hidden or shown, and a widget in no tab
    // widget is hidden or shown itself.
    for (QWidget* p = pagina->parentWidget(); p; p = p->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(p)) {
            const int i = abas->indexOf(pagina);
            if (i >= 0) {
                abas->setTabVisible(i, visivel);
                return;
            }
        }
    pagina->setVisible(visivel);
}

} // namespace

t::Decimal DecimalDeVariant(const QVariant& v) {
    // Goes through text so that both decimal types agree digit for digit. A value that is not a
    // decimal, or text the rules cannot parse, becomes the default Decimal.
    const std::optional<db::Decimal> d = db::decimalOf(v);
    if (!d) return t::Decimal();
    return t::Decimal::deTexto(d->toString()).value_or(t::Decimal());
}

// A missing column and a null value both give the default Decimal, so the rules cannot tell them
// apart.
t::Decimal DecimalDe(const db::DataSet& ds, const char* campo) {
    const db::Field* f = ds.findField(QString::fromLatin1(campo));
    return f && !f->isNull() ? DecimalDeVariant(f->value()) : t::Decimal();
}

void GravaDecimal(db::DataSet& ds, const char* campo, t::Decimal valor) {
    db::Field& f = ds.fieldByName(QString::fromLatin1(campo));
    // Through text again; text the layer cannot parse writes the layer's default decimal.
    f.setAsDecimal(db::Decimal::fromString(valor.texto()).value_or(db::Decimal()));
}

t::ItemEntrada LeItem(const db::DataSet& itens) {
    t::ItemEntrada i;
    for (const CampoDecimal& c : kDecimaisItem)
        i.*c.membro = DecimalDe(itens, c.nome);
    for (const CampoLogico& c : kLogicosItem)
        i.*c.membro = DecimalDe(itens, c.nome) == 1;
    for (const CampoTexto& c : kTextosItem)
        i.*c.membro = textoDe(itens, c.nome);
    // Left unset when the column is absent or null, so "no format" survives the round trip through
    // EscreveItem.
    const db::Field* formato = itens.findField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    if (formato && !formato->isNull()) i.FORMATO_ICMS_ST_RETIDO = int(formato->asInteger());
    if (const db::Field* e = itens.findField(QStringLiteral("CODIGO_EMPRESA")); e && !e->isNull())
        i.CODIGO_EMPRESA = e->asInteger();
    return i;
}

void EscreveItem(db::DataSet& itens, const t::ItemEntrada& antes, const t::ItemEntrada& depois) {
    // Equal items set no field at all.
    if (antes == depois) return;
    for (const CampoDecimal& c : kDecimaisItem)
        if (antes.*c.membro != depois.*c.membro && itens.findField(QString::fromLatin1(c.nome)))
            GravaDecimal(itens, c.nome, depois.*c.membro);
    for (const CampoLogico& c : kLogicosItem)
        if (antes.*c.membro != depois.*c.membro && itens.findField(QString::fromLatin1(c.nome)))
            itens.fieldByName(QString::fromLatin1(c.nome)).setAsInteger(depois.*c.membro ? 1 : 0);
    for (const CampoTexto& c : kTextosItem)
        if (antes.*c.membro != depois.*c.membro && itens.findField(QString::fromLatin1(c.nome)))
            itens.fieldByName(QString::fromLatin1(c.nome)).setAsString(depois.*c.membro);
    // An unset format clears the column to null, while a set one stores its number.
    if (antes.FORMATO_ICMS_ST_RETIDO != depois.FORMATO_ICMS_ST_RETIDO) {
        db::Field& f = itens.fieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
        if (depois.FORMATO_ICMS_ST_RETIDO)
            f.setAsInteger(*depois.FORMATO_ICMS_ST_RETIDO);
        else
            f.clear();
    }
}

t::CabecalhoNota LeCabecalho(const db::DataSet& c) {
    t::CabecalhoNota h;
    // The company code is the whole part: the scaled raw value divided by the scale of Casas
    // places. For example, a raw 5000 at a scale of 1000 gives 5.
    h.CODIGO_EMPRESA = DecimalDe(c, "CODIGO_EMPRESA").bruto() / t::Decimal::escala(t::Decimal::Casas);
    h.DESCONTOS = DecimalDe(c, "DESCONTOS");
    h.DESPESAS_ACESSORIAS = DecimalDe(c, "DESPESAS_ACESSORIAS");
    h.FRETE = DecimalDe(c, "FRETE");
    h.TOTAL_PRODUTOS = DecimalDe(c, "TOTAL_PRODUTOS");
    h.VALOR_SERVICO = DecimalDe(c, "VALOR_SERVICO");
    // Like the item flags, each header flag is true only for a stored 1.
    h.LIMINAR_EXCLUIR_ICMS_BASE_PIS = DecimalDe(c, "LIMINAR_EXCLUIR_ICMS_BASE_PIS") == 1;
    h.UF_EMPRESA = textoDe(c, "UF_EMPRESA");
    h.UF_CLIENTE_FORNECEDOR = textoDe(c, "UF_CLIENTE_FORNECEDOR");
    h.EH_FRETE = DecimalDe(c, "EH_FRETE") == 1;
    return h;
}

t::DeducoesEmpresa LeDeducoes(const db::DataSet& c) {
    t::DeducoesEmpresa d;
    d.DEDUZ_ICMS_PIS = DecimalDe(c, "DEDUZ_ICMS_PIS") == 1;
    d.DEDUZ_ICMS_COFINS = DecimalDe(c, "DEDUZ_ICMS_COFINS") == 1;
    d.DEDUZ_FECP_BASE_PIS = DecimalDe(c, "DEDUZ_FECP_BASE_PIS") == 1;
    d.DEDUZ_FECP_BASE_COFINS = DecimalDe(c, "DEDUZ_FECP_BASE_COFINS") == 1;
    return d;
}

// Sets the display format of every listed column the dataset has; names it lacks are skipped.
void FormataCampos(db::DataSet& ds, std::span<const FormatoCampos> formatos) {
    for (const FormatoCampos& f : formatos)
        for (const char* nome : f.campos)
            if (db::Field* campo = ds.findField(QString::fromLatin1(nome)))
                campo->setDisplayFormat(QString::fromLatin1(f.formato));
}

// Returns an invalid QVariant for a column the dataset lacks.
QVariant ValorDe(const db::DataSet& ds, const char* campo) {
    const db::Field* f = ds.findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

QString TextoDe(const db::DataSet& ds, const char* campo) {
    const db::Field* f = ds.findField(QString::fromLatin1(campo));
    return f ? f->asString() : QString();
}

// Pairs the object names of a rate edit and an amount edit with the current values of their
// columns.
t::AlvoSituacao AlvoDe(const db::DataSet& ds, const char* editAliquota, const char* editValor,
                       const char* campoAliquota, const char* campoValor) {
    t::AlvoSituacao a;
    a.editAliquota = QString::fromLatin1(editAliquota);
    a.editValor = QString::fromLatin1(editValor);
    a.aliquota = DecimalDe(ds, campoAliquota);
    a.valor = DecimalDe(ds, campoValor);
    return a;
}

// Runs on the Data_Base connection, binds each listed parameter by name and opens the query before
// returning it. The caller owns it through the pointer.
std::unique_ptr<db::Query> Consulta(const char* sql,
                                    std::initializer_list<std::pair<const char*, QVariant>> params) {
    auto q = std::make_unique<db::Query>(QStringLiteral("Data_Base"));
    q->setSQL(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : params)
        q->paramByName(QString::fromLatin1(nome)).setValue(valor);
    q->open();
    return q;
}

std::optional<t::LinhaSituacaoIcms> LeSituacaoIcms(const QString& cst) {
    // A blank code skips the query; the code is bound trimmed.
    if (cst.trimmed().isEmpty()) return std::nullopt;
    const auto q = Consulta(sqlitem::SituacaoIcms, {{"CST", cst.trimmed()}});
    if (q->isEmpty()) return std::nullopt;
    t::LinhaSituacaoIcms l;
    l.CODIGO_TIPO_TRIBUTACAO = int(q->fieldByName("CODIGO_TIPO_TRIBUTACAO").asInteger());
    l.CODIGO_TIPO_REDUCAO = int(q->fieldByName("CODIGO_TIPO_REDUCAO").asInteger());
    l.SUBSTITUICAO_TRIBUTARIA = int(q->fieldByName("SUBSTITUICAO_TRIBUTARIA").asInteger());
    l.DIFERIMENTO = int(q->fieldByName("DIFERIMENTO").asInteger());
    return l;
}

std::optional<t::LinhaSituacaoIpi> LeSituacaoIpi(const QString& cst) {
    if (cst.trimmed().isEmpty()) return std::nullopt;
    const auto q = Consulta(sqlitem::SituacaoIpi, {{"CST", cst.trimmed()}});
    if (q->isEmpty()) return std::nullopt;
    t::LinhaSituacaoIpi l;
    l.CODIGO_TIPO_TRIBUTACAO = int(q->fieldByName("CODIGO_TIPO_TRIBUTACAO").asInteger());
    l.OPERACAO = q->fieldByName("OPERACAO").asString().trimmed();
    l.TRIBUTADO_ALIQUOTA_ZERO = int(q->fieldByName("TRIBUTADO_ALIQUOTA_ZERO").asInteger());
    return l;
}

std::optional<t::LinhaSituacaoPisCofins> LeSituacaoPisCofins(const QString& cst) {
    bool numero = false;
    // For example, " 50" is bound as the number 50, while "5A" fails the conversion and returns
    // nothing without querying.
    const int codigo = cst.trimmed().toInt(&numero);
    // The PIS/COFINS codes are numbers: text that is none finds no row.
    if (!numero) return std::nullopt;
    const auto q = Consulta(sqlitem::SituacaoPisCofins, {{"CST", codigo}});
    if (q->isEmpty()) return std::nullopt;
    t::LinhaSituacaoPisCofins l;
    l.CODIGO_TIPO_TRIBUTACAO = int(q->fieldByName("CODIGO_TIPO_TRIBUTACAO").asInteger());
    l.OPERACAO = q->fieldByName("OPERACAO").asString().trimmed();
    l.TRIBUTADO_ALIQUOTA_ZERO = int(q->fieldByName("TRIBUTADO_ALIQUOTA_ZERO").asInteger());
    l.INCIDE_CUSTO_MEDIO = int(q->fieldByName("INCIDE_CUSTO_MEDIO").asInteger());
    return l;
}

std::optional<Cfop> LeCfop(const QVariant& cfop) {
    // A null or blank CFOP returns nothing without querying; otherwise the value is bound as
    // given.
    if (cfop.isNull() || cfop.toString().trimmed().isEmpty()) return std::nullopt;
    const auto q = Consulta(sqlitem::NaturezaOperacao, {{"CFOP", cfop}});
    if (q->isEmpty()) return std::nullopt;
    // Built in the order of Cfop's members: TIPO_NATUREZA and OPERACAO are trimmed, while NOME and
    // the two DIEF operations are kept as stored.
    return Cfop{q->fieldByName("TIPO_NATUREZA").asString().trimmed(), q->fieldByName("NOME").asString(),
                q->fieldByName("OPERACAO").asString().trimmed(),
                q->fieldByName("OPERACAO_ST_DIEF").asString(),
                q->fieldByName("OPERACAO_ST_DIEF_SEM").asString()};
}

void AplicaEstados(QWidget* raiz, const t::EstadosControles& estados) {
    for (const auto& [nome, e] : estados.todos()) {
        // The root itself can be named. Otherwise the first descendant with that object name is
        // used, and a name with no widget is skipped.
        QWidget* w = raiz->objectName() == nome ? raiz : raiz->findChild<QWidget*>(nome);
        if (!w) continue;
        if (e.visivel) visibilidadeAba(w, *e.visivel);
        if (e.habilitado) w->setEnabled(*e.habilitado);
        // Read-only applies to line edits only; such an edit then takes focus by click but not by
        // Tab.
        if (e.somenteLeitura)
            if (auto* l = qobject_cast<QLineEdit*>(w)) {
                l->setReadOnly(*e.somenteLeitura);
                l->setFocusPolicy(*e.somenteLeitura ? Qt::ClickFocus : Qt::StrongFocus);
            }
        // Base is the background and Text the font colour; both go in one palette change.
        if (e.cor || e.fonte) {
            QPalette p = w->palette();
            if (e.cor) p.setColor(QPalette::Base, corDe(*e.cor));
            if (e.fonte) p.setColor(QPalette::Text, fonteDe(*e.fonte));
            w->setPalette(p);
        }
        if (e.marcado)
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isChecked() != *e.marcado) {
                // The rules already did what the box's handler would: only its look follows.
                const QSignalBlocker bloqueio(b);
                b->setChecked(*e.marcado);
            }
    }
}

void Mostra(const t::Mensagem& m) {
    // A warning with a title uses the titled box. A warning without a title uses MessageDlg as a
    // warning, and every other kind uses MessageDlg as an error.
    if (m.tipo == t::Mensagem::Tipo::Aviso && !m.titulo.isEmpty())
        MessageBox(m.texto, m.titulo, MB_OK | MB_ICONWARNING);
    else
        MessageDlg(m.texto, m.tipo == t::Mensagem::Tipo::Aviso ? MsgDlgType::Warning : MsgDlgType::Error,
                   MsgDlgBtn::OK);
}

// Makes three database reads, one per situation code; a blank or unknown code leaves its part
// empty.
t::ContextoLiberacao ContextoDoItem(const t::ItemEntrada& item, bool transferencia, bool regime) {
    t::ContextoLiberacao c;
    c.icms = LeSituacaoIcms(item.CODIGO_SITUACAO_TRIBUTARIA);
    c.ipi = LeSituacaoIpi(item.SITUACAO_TRIBUTARIA_IPI);
    c.pisCofins = LeSituacaoPisCofins(item.SITUACAO_TRIBUTARIA_PIS);
    c.notaTransferenciaIcms = transferencia;
    c.possuiRegimeEspecial = regime;
    return c;
}

} // namespace brexa::invoices::dados
