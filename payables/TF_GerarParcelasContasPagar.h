#pragma once
// The installment generator: copies of the title being edited, each with its due date, value,
// installment number and cost lines. GeracaoParcelas plans the whole run before anything is
// written (a refused run writes nothing) and then writes each copy with its lines in one unit of
// work, the source title locked, so two clerks never write the same numbers; a run stopped
// part-way keeps the copies already written. The form reads what the clerk typed.
#include "RegrasParcelas.h"

#include "forms/TF_Single_Form.h"

#include "db/decimal.h"

#include <QCoreApplication>
#include <QDate>
#include <QVariant>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace brexa::db {
class Database;
}

namespace brexa::payables {

class TF_Titulo_Pagar_Detalhe;

struct PedidoParcelas {
    qint64 titulo = 0; // the source title's key
    int quantidade = 0;
    bool contrato = false;
    db::Decimal valorContrato;
    ModoVencimento modo = ModoVencimento::ProjecaoDias;
    QDate base;
    int prazo = 30;
    bool previsao = false;
    QVariant empresaLocal; // of forecast copies
    QDate emissao;         // of forecast copies
    int codigoUsuario = 0; // who creates the copies (CodigoUsuarioBanco, UsuarioBanco)
    QString usuario;
};

struct CopiaParcela {
    QString numero;
    QDate vencimento;
    db::Decimal valor;
};

// A run refused or stopped with a message for the clerk (nothing of the copy it names is written).
struct RecusaParcelas {
    QString mensagem;
    bool aviso = false; // a warning, else an error
};

class GeracaoParcelas {
public:
    explicit GeracaoParcelas(db::Database& banco) : m_banco(banco) {}
    // Reads the title, its invoice and its cost lines and plans every copy; raises RecusaParcelas
    // when the run may not go ahead. Writes nothing.
    void planeja(const PedidoParcelas& pedido);
    const QList<CopiaParcela>& copias() const { return m_copias; }
    // Writes the i-th copy and its cost lines in one unit of work under the source's lock; raises
    // RecusaParcelas (a duplicate number, an invoice already covered) with nothing of it written.
    // Returns the new key.
    qint64 grava(int i);

private:
    db::Database& m_banco;
    PedidoParcelas m_pedido;
    QList<CopiaParcela> m_copias;
    QVariant m_nota;
    db::Decimal m_totalNota;
    QString m_origem;
    QVariant m_emissao, m_local;
    QList<qint64> m_idsLinhas;
    QList<db::Decimal> m_valoresLinhas;
};

class TF_GerarParcelasContasPagar : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe& editor, QWidget* parent = nullptr);
    ~TF_GerarParcelasContasPagar() override;

    QString v_numero_titulo;
    // The key of the first copy written in the last run (0: none); the browser shows that one.
    qint64 v_new_sequencial = 0;

    QLineEdit* Edit1 = nullptr;
    QGroupBox* AdrockRadioGroup1 = nullptr;
    QLineEdit* cxDateEdit1 = nullptr;
    QLineEdit* edtDiaFixo = nullptr;
    QLabel* LabelPrazo = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel *Label4 = nullptr, *Label7 = nullptr, *Label5 = nullptr, *Label8 = nullptr, *Label6 = nullptr;
    QGroupBox* cxRadioGroup1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLineEdit* EditEmpresaLocal = nullptr;
    QToolButton* B_Local = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* cxDateEdit2 = nullptr;
    QToolButton* B_OK = nullptr;

    // The due-date mode (0 "Data Fixa", 1 "Dia Fixo", 2 "Projeção Dias") and the origin (0 "Manter
    // Origem", 1 "Previsão").
    int modo() const;
    void setModo(int item);
    bool previsao() const;
    void setPrevisao(bool sim);
    // Contract mode: the caller shows the contract captions.
    bool modoContrato() const;

    void FormShow() override;
    void AdrockRadioGroup1Click();
    void cxRadioGroup1Click();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    void Edit1Exit();
    void B_OKClick();
    // The cost lines of the source copied to a new copy, split over its value (one statement).
    static void CopiaCustosParcela(db::Database& banco, const db::Decimal& valor, qint64 novo,
                                   const QList<qint64>& ids, const QList<db::Decimal>& valores);

private:
    TF_Titulo_Pagar_Detalhe& m_editor;
    QButtonGroup* m_modos = nullptr;
    QButtonGroup* m_origens = nullptr;
};

class TextosParcelas {
    Q_DECLARE_TR_FUNCTIONS(TextosParcelas)
};

} // namespace brexa::payables
