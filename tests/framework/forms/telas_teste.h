#pragma once
// Browse screens and record editors of both families over the fixture table teste.cliente, as a
// screen of the module would build them, and the helpers the screen tests drive them with.
#include "forms/TF_DetailGrid2.h"
#include "forms/TF_DetailGrid5.h"
#include "forms/TF_EntryGrid2.h"
#include "forms/TF_EntryGrid5.h"

#include "boundfixture.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "widgets/dbcontrols.h"
#include "widgets/dbgrid.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace teste {

using namespace brexa;
using namespace brexa::framework;

inline const char* const kFixture = R"(
CREATE SCHEMA teste AUTHORIZATION brexa;
CREATE TABLE teste.cliente (codigo numeric(9) PRIMARY KEY, nome varchar(60) NOT NULL,
                            valor numeric(18,4) CHECK (valor >= 0), emissao date, ativo numeric(1));
CREATE TABLE teste.pedido (numero numeric(9) PRIMARY KEY, cliente numeric(9) REFERENCES teste.cliente);
CREATE TABLE teste.escrita (quando timestamp DEFAULT now());
-- A function that writes: a condition calling it must not leave anything behind.
CREATE FUNCTION teste.escreve() RETURNS integer LANGUAGE plpgsql AS $$
BEGIN INSERT INTO teste.escrita DEFAULT VALUES; RETURN 1; END $$;
GRANT USAGE ON SCHEMA teste TO brexa_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA teste TO brexa_user;
GRANT EXECUTE ON FUNCTION teste.escreve() TO brexa_user;
)";

// The rows every test starts from.
inline const char* const kLinhas = R"(
DELETE FROM teste.pedido; DELETE FROM teste.cliente; DELETE FROM teste.escrita;
DELETE FROM brexa.direito_usuario;
INSERT INTO teste.cliente VALUES
  (1, 'Ana Paula', 1234.5678, '2018-11-04', 1),
  (2, 'O''Brien', 0.0001, '2018-11-05', 0),
  (3, 'Beto Ana', 10, NULL, 1),
  (4, 'Carla', 20, '2024-02-29', 0);
INSERT INTO teste.pedido VALUES (1, 2);
)";

inline const char* const kSelect = "select codigo, nome, valor, emissao, ativo\nfrom teste.cliente\n"
                                   "/* Clausula WHERE */\n/* Clausula ORDER BY */\norder by codigo";

inline void atualizacoes(db::UpdateSQL& u) {
    u.setModifySQL("update teste.cliente set codigo = :CODIGO, nome = :NOME, valor = :VALOR, "
                   "emissao = :EMISSAO, ativo = :ATIVO where codigo = :OLD_CODIGO");
    u.setInsertSQL("insert into teste.cliente (codigo, nome, valor, emissao, ativo) "
                   "values (:CODIGO, :NOME, :VALOR, :EMISSAO, :ATIVO)");
    u.setDeleteSQL("delete from teste.cliente where codigo = :OLD_CODIGO");
}

inline QList<widgets::DBGrid::Column> colunas() {
    widgets::DBGrid::Column valor{"VALOR", "Valor"};
    valor.format = "###,###,##0.0000";
    return {{"CODIGO", "Código"}, {"NOME", "Nome"}, valor, {"EMISSAO", "Emissão"}};
}

// The editor's fields, whichever family.
template <class Base> struct Editor : Base {
    widgets::DBEdit* codigo;
    widgets::DBEdit* nome;
    widgets::DBNumEdit* valor;
    widgets::DBDateEdit* emissao;
    explicit Editor(db::DataSet* ds) {
        this->setObjectName("F_Cliente");
        this->setWindowTitle("Cliente");
        codigo = new widgets::DBEdit(ds, "CODIGO", this);
        codigo->setObjectName("DBEdit_Codigo");
        nome = new widgets::DBEdit(ds, "NOME", this);
        nome->setObjectName("DBEdit_Nome");
        valor = new widgets::DBNumEdit(ds, "VALOR", this);
        valor->setObjectName("DBEdit_Valor");
        emissao = new widgets::DBDateEdit(ds, "EMISSAO", this);
        emissao->setObjectName("DBEdit_Emissao");
        for (QWidget* w : {static_cast<QWidget*>(codigo), static_cast<QWidget*>(nome),
                           static_cast<QWidget*>(valor), static_cast<QWidget*>(emissao)})
            this->Corpo()->addWidget(w);
        this->FirstTabField = nome;
    }
};
using Editor2 = Editor<TF_DetailGrid2>;
using Editor5 = Editor<TF_DetailGrid5>;

// The browse of the older family: its own query, grid and editor.
struct Browse2 : TF_EntryGrid2 {
    db::Query* consulta = new db::Query("Data_Base", this);
    db::UpdateSQL upd;
    widgets::DBGrid* grade = new widgets::DBGrid(this);
    Editor2* editor;
    Browse2() {
        setObjectName("F_Clientes");
        setWindowTitle("Clientes");
        consulta->setSQL(QString::fromLatin1(kSelect));
        consulta->setCachedUpdates(true);
        atualizacoes(upd);
        consulta->setUpdateObject(&upd);
        MainTable = consulta;
        grade->setObjectName("DBGrid1");
        grade->setDataSet(consulta);
        grade->setColumns(colunas());
        grade->setReadOnly(true);
        Corpo()->addWidget(grade);
        Grid = grade;
        B_Print->setEnabled(true);
        editor = new Editor2(consulta);
        editor->setParent(this, editor->windowFlags());
        connect(grade, &widgets::DBGrid::titleClicked, this,
                [this](int c) { guard([&] { OnCliqueTitulo(grade, c); }); });
    }
    void B_NovoClick() override { editor->NovoRegistro(*MainTable); }
    void B_AlteraClick() override {
        TF_EntryGrid2::B_AlteraClick();
        editor->AlteraRegistro(*MainTable);
    }
    void B_ExcluiClick() override {
        TF_EntryGrid2::B_ExcluiClick();
        editor->ExcluiRegistro(*MainTable);
    }
};

// The browse of the "5" family: the base's own query.
struct Browse5 : TF_EntryGrid5 {
    widgets::DBGrid* grade = new widgets::DBGrid(this);
    Editor5* editor;
    Browse5() {
        setObjectName("F_Clientes5");
        setWindowTitle("Clientes");
        MainTable->setSQL(QString::fromLatin1(kSelect));
        atualizacoes(UPD_MainTable);
        grade->setObjectName("DBGrid1");
        grade->setDataSet(MainTable);
        grade->setColumns(colunas());
        grade->setReadOnly(true);
        Corpo()->addWidget(grade);
        Grid = grade;
        editor = new Editor5(MainTable);
        editor->setParent(this, editor->windowFlags());
        connect(grade, &widgets::DBGrid::titleClicked, this,
                [this](int c) { guard([&] { CliqueTitulo(grade, c); }); });
    }
    void B_NovoClick() override { editor->NovoRegistro(*MainTable); }
    void B_AlteraClick() override { editor->AlteraRegistro(*MainTable); }
    void B_ExcluiClick() override { editor->ExcluiRegistro(*MainTable, true); }
};

// Runs `passo` once `janela` is up as the modal window (inside its own event loop); when the
// step leaves it open, it is closed so the test never hangs.
inline void quandoAberta(QWidget* janela, std::function<void()> passo) {
    auto* relogio = new QTimer;
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, janela, passo] {
        if (!janela->isVisible() || QApplication::activeModalWidget() != janela) return;
        relogio->stop();
        relogio->deleteLater();
        passo();
    });
    relogio->start();
}

// Every error a guard would show goes into `erros` instead.
inline void registraErros(QStringList& erros) {
    setExceptionHandler([&erros](const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            erros << QString::fromUtf8(x.what());
        }
    });
}

// Types into a bound edit as the clerk does: focus, select what is there, type.
inline void digita(QLineEdit* e, const QString& texto) {
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    if (!e->inputMask().isEmpty()) e->home(false);
    QTest::keyClicks(e, texto);
}

// The database, the message service and the record of errors every screen test starts from.
struct FixtureTelas : BoundFixture {
    std::shared_ptr<RecordingMessageService> m_mensagens = std::make_shared<RecordingMessageService>();
    QStringList m_erros;

    void sobe() {
        bindAfter(QString::fromLatin1(kFixture));
        setMessageService(m_mensagens);
        registraErros(m_erros);
    }
    void desce() {
        setExceptionHandler(nullptr);
        setMessageService(nullptr);
        release();
    }
    // The fixture's rows again and a fresh service: no answer scripted for an earlier test is
    // left over.
    void reinicia() {
        m_tdb.exec(QString::fromLatin1(kLinhas));
        m_mensagens = std::make_shared<RecordingMessageService>();
        setMessageService(m_mensagens);
        m_erros.clear();
    }
    QString valor(const QString& sql) { return m_tdb.value(sql); }
};

} // namespace teste
