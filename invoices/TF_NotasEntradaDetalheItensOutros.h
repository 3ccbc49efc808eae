#pragma once
// The item editors of the invoice's other lists, each on the current row of its list on the
// invoice form: described items (TF_NotasEntradaDetalheItemNota), livestock-species items
// (TF_NotasEntradaDetalheItemEspecie) and customer-return items (TF_NotasEntradaDetalheItemDevolucao).
// They only correct existing rows. Their arithmetic is invoices/tributos/ItensOutros.h; every save
// takes the invoice's lock and runs what follows the item (summary tax lines) in its transaction.
#include "forms/TF_DetailGrid5.h"

#include "invoices/tributos/ItensOutros.h"

#include "db/query.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

class QGridLayout;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace brexa::invoices {

class ListasNotaEntrada;

// An amount of an item's arithmetic and the row's field that holds it.
template <class Item> struct CampoDecimalItem {
    const char* nome;
    tributos::Decimal Item::*membro;
};

// What the three editors share: the row, its fields as exact amounts, the searches that write
// only into a field the clerk may change, and the view-only opening.
class EditorItemOutro : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    EditorItemOutro(ListasNotaEntrada& listas, const char* nome, const QString& titulo);

    // Opens on the list's current row: to correct it, or only to look (every edit read-only,
    // nothing written on closing).
    void Abre(db::Query& lista, bool somenteConsulta);
    bool somenteConsulta() const { return m_somenteConsulta; }
    QWidget* controle(const QString& nome) const;
    void foca(const char* nome);
    // Leaves the edit the way the clerk would (its exit handler runs); false when refused.
    bool sai(const char* edit);

protected:
    db::Query& ds() const { return *MainTable; }
    bool emEdicao() const;
    tributos::Decimal dec(const char* campo) const;
    QString texto(const char* campo) const;
    QVariant valor(const char* campo) const;
    // Writes a field (only a field the row has, only when it changes; the row goes into edit).
    void poe(const char* campo, const QVariant& v);
    void poeDec(const char* campo, tributos::Decimal v);
    // The item's amounts read from the row; only those the arithmetic changed written back.
    template <class Item, std::size_t N> void leDecimais(Item& item, const CampoDecimalItem<Item> (&campos)[N]) const {
        for (const CampoDecimalItem<Item>& c : campos)
            item.*c.membro = dec(c.nome);
    }
    template <class Item, std::size_t N>
    void escreveDecimais(const Item& antes, const Item& depois, const CampoDecimalItem<Item> (&campos)[N]) {
        for (const CampoDecimalItem<Item>& c : campos)
            if (antes.*c.membro != depois.*c.membro) poeDec(c.nome, depois.*c.membro);
    }
    void aplica(const tributos::EstadosControles& estados);
    [[noreturn]] void recusa(const QString& texto, const char* foco);

    // A labelled edit bound to the row, with its search button when `botao` is given.
    QLineEdit* edit(QWidget* pai, QGridLayout* grade, int linha, int coluna, const char* nome,
                    const QString& rotulo, const char* campo, QToolButton** botao = nullptr,
                    const char* nomeBotao = nullptr);
    void aoSair(const char* edit, std::function<void()> acao);
    void aoClicar(QToolButton* botao, std::function<void()> acao);
    // A search's result written into the edit's field and its exit run, only while the clerk may
    // change that field (an edit read-only or disabled, or a row only shown, keeps its value).
    void guardaPesquisa(const char* edit, const QVariant& resultado);
    bool podeAlterar(const char* edit) const;
    // A tab of the editor's tax page control.
    static QWidget* aba(QTabWidget* abas, const char* nome, const QString& titulo);
    // The taxation type of a situation code's row (`sql` binds :CODIGO); empty without code or row.
    template <class Linha> static std::optional<Linha> linhaTipo(const char* sql, const QString& codigo) {
        if (codigo.trimmed().isEmpty()) return std::nullopt;
        db::Query q(QStringLiteral("Data_Base"));
        q.setSQL(QString::fromUtf8(sql));
        q.paramByName(QStringLiteral("CODIGO")).setValue(codigo.trimmed());
        q.open();
        if (q.isEmpty()) return std::nullopt;
        Linha l;
        l.CODIGO_TIPO_TRIBUTACAO = int(q.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
        return l;
    }

    ListasNotaEntrada& m_listas;
    bool m_somenteConsulta = false;
};

class TF_NotasEntradaDetalheItemNota : public EditorItemOutro {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheItemNota(ListasNotaEntrada& listas);
    void FormShow() override;

    tributos::ItemDescrito item() const;
    void DBEdit3Exit(); // quantity, weight and unit value: the total
    void DBEdit2Exit();
    void DBEdit11Exit();
    void DBEdit9Exit();
    void DBEdit10Exit();
    void dbeSituacaoTributariaPisCofinsExit();
    void habilita_pis_cofins(qint64 situacao);
    void dbeBaseCreditoPisCofinsExit();
    void dbeTipoCreditoPisCofinsExit();
    void aliquotaExit(tributos::ImpostoDescrito imposto);
    void pcTrbutacaoChange();

    QTabWidget* pcTrbutacao = nullptr;

private:
    void escreve(const tributos::ItemDescrito& antes, const tributos::ItemDescrito& depois);
};

class TF_NotasEntradaDetalheItemEspecie : public EditorItemOutro {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheItemEspecie(ListasNotaEntrada& listas);
    void FormShow() override;

    tributos::ItemEspecie item() const;
    void verifica_situacao(tributos::ChamadaEspecie chamada);
    void DBEdit2Exit(); // quantity and unit value: the total
    void DBEdit1Exit();
    void DBEdit5Exit();
    void DBEdit18Exit();
    void DBEdit20Exit();
    void DBEdit38Exit();
    void DBEdit51Exit();
    void DBEdit49Exit();
    void DBEdit50Exit();
    // Rate and base exits: recomputed when the value differs from the stored one.
    void taxaExit(const char* campo, bool sempre);

    QString sit_trib_pis_cofins_new, sit_trib_pis_cofins_old, codigo_situacao_tributaria_new,
        codigo_situacao_tributaria_old;
    QTabWidget* PageControl4 = nullptr;
};

class TF_NotasEntradaDetalheItemDevolucao : public EditorItemOutro {
    Q_OBJECT
public:
    explicit TF_NotasEntradaDetalheItemDevolucao(ListasNotaEntrada& listas);
    void FormShow() override;
    void B_GravaClick() override;

    tributos::ItemDevolucao item() const;
    tributos::NotaDevolucao nota() const;
    void Valor_Total();
    void recalcula_impostos_devolucao(tributos::PartesDevolucao partes);
    void verifica_situacao_devolucao();
    void DBEdit1Exit();
    void DBEditCFOPExit();
    void DBEdtSTributariaICMSExit();
    void DBEditSTributariaIPIExit();
    void DBEdit51Exit();
    void DBEdit49Exit();
    void DBEdit50Exit();
    // A watched field left: recomputed when it differs from what it held on entering.
    void valorExit(const char* campo, tributos::PartesDevolucao partes, bool situacao);

    QString ramoAtividade;
    // The item was saved in this opening (the invoice is then brought up to date).
    bool gravou = false;
    QTabWidget* PageControl2 = nullptr;

private:
    // What each watched field held when it was entered, by field.
    QHash<QString, QVariant> m_entrada;
    QVariant m_cfopOld;
};

class TextosItensOutros {
    Q_DECLARE_TR_FUNCTIONS(TextosItensOutros)
};

} // namespace brexa::invoices
