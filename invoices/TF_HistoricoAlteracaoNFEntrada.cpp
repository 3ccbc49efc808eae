/*
 * Shows, read-only, the change-history rows stored for one incoming invoice. The caller sets the
 * invoice's sequential number, and each show closes and reopens the query. The query's before-open
 * hook binds that number, so every open reads the current invoice. A title click hands the column
 * to the framework's ordering helper. A registration at start-up puts MostraHistoricoAlteracao
 * into the shared screens table, which is how the browser reaches this form.
 */
#include "TF_HistoricoAlteracaoNFEntrada.h"

#include "TelasNotaEntrada.h"

#include "pesquisa/TF_PesquisaGlobal.h"

#include "db/query.h"
#include "dialogs/Guard.h"
#include "widgets/dbgrid.h"

#include <QVBoxLayout>

namespace brexa::invoices {

namespace {

// No ORDER BY marker: a title click wraps the statement and orders the wrapped rows.
const char* const Q_HistoricoSql = R"SQL(SELECT V.* FROM (
SELECT /*PRG# 6774*/ H.DATA, H.USUARIO, H.NOME_TABELA, H.NOME_CAMPO,
       SUBSTR(H.VALOR_ANTERIOR, 1, 255) VALOR_ANTERIOR,
       SUBSTR(H.VALOR_NOVO, 1, 255) VALOR_NOVO
  FROM BREXA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H
 WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY H.DATA, H.NOME_TABELA, H.NOME_CAMPO) V)SQL";

// The comma expression stores the function in the shared table during static initialisation, and
// the bool exists only to run it. telasNotaEntrada() builds its table on first call, so the order
// in which files are initialised does not matter.
const bool g_historicoRegistrado = (telasNotaEntrada().historicoAlteracao = MostraHistoricoAlteracao, true);

} // namespace

TF_HistoricoAlteracaoNFEntrada::TF_HistoricoAlteracaoNFEntrada(QWidget* parent) : TF_Single_Form(parent) {
    setObjectName(QStringLiteral("F_HistoricoAlteracaoNFEntrada"));
    setWindowTitle(tr("Histórico de alterações Efetuadas..."));
    Q_Historico = new db::Query(QStringLiteral("Data_Base"), this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico->setSQL(QString::fromUtf8(Q_HistoricoSql));
    // Binding in the hook rather than once means every reopen, from whatever caller, uses the
    // current FSequencialNota. If setSequencialNota was never called, 0 is bound.
    Q_Historico->beforeOpen = [this](db::DataSet&) { Q_HistoricoBeforeOpen(); };
    DBGrid1 = new widgets::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSet(Q_Historico);
    DBGrid1->setReadOnly(true);
    const auto coluna = [](const char* campo, const QString& titulo, int largura) {
        widgets::DBGrid::Column c{QString::fromLatin1(campo), titulo};
        c.width = largura;
        c.titleAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
        return c;
    };
    DBGrid1->setColumns({coluna("DATA", tr("Data"), 130), coluna("USUARIO", tr("Usuário"), 90),
                         coluna("NOME_TABELA", tr("Tabela"), 120), coluna("NOME_CAMPO", tr("Campo"), 140),
                         coluna("VALOR_ANTERIOR", tr("Valor Anterior"), 200),
                         coluna("VALOR_NOVO", tr("Valor Novo"), 200)});
    Corpo()->addWidget(DBGrid1, 1);
    connect(DBGrid1, &widgets::DBGrid::titleClicked, this,
            [this](int c) { guard([this, c] { DBGrid1TitleClick(c); }); });
    resize(900, 450);
}

TF_HistoricoAlteracaoNFEntrada::~TF_HistoricoAlteracaoNFEntrada() = default;

void TF_HistoricoAlteracaoNFEntrada::FormShow() {
    TF_Single_Form::FormShow();
    // Closed first so that a second show runs the query again instead of keeping the rows of a
    // dataset that is still open.
    Q_Historico->close();
    Q_Historico->open();
}

void TF_HistoricoAlteracaoNFEntrada::Q_HistoricoBeforeOpen() {
    Q_Historico->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(FSequencialNota);
}

void TF_HistoricoAlteracaoNFEntrada::DBGrid1TitleClick(int coluna) {
    framework::OrdenaConsultaPelaColuna(DBGrid1, coluna);
}

void MostraHistoricoAlteracao(double sequencialNota) {
    // The form lives on the stack: exec blocks until it closes, and it is destroyed on return.
    TF_HistoricoAlteracaoNFEntrada f;
    f.setSequencialNota(sequencialNota);
    f.exec();
}

} // namespace brexa::invoices
