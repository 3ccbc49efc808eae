#include "erro/TF_Erro.h"

#include "U_BREXA.h"

#include "db/errors.h"
#include "db/query.h"
#include "dialogs/Guard.h"

#include <QAbstractTableModel>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace brexa::core {

QPointer<TF_Erro> F_Erro;

QString MensagemDaExcecao(const std::exception_ptr& erro, bool* silenciosa) {
    if (silenciosa) *silenciosa = false;
    try {
        std::rethrow_exception(erro);
    } catch (const brexa::Abort&) {
    } catch (const db::DatabaseError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
    if (silenciosa) *silenciosa = true;
    return {};
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardPixmap(QStyle::SP_MessageBoxWarning));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette texto = Memo1->palette();
    texto.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    Memo1->setPalette(texto);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    addAction(Fechar1);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });

    auto* linha = new QHBoxLayout;
    linha->addWidget(Image2, 0, Qt::AlignTop);
    linha->addWidget(Memo1, 1);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(linha, 1);
    coluna->addWidget(SpeedButton1, 0, Qt::AlignRight);
    resize(440, 180);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { guard([this] { SpeedButton1Click(); }); });
    connect(Fechar1, &QAction::triggered, this, [this] { guard([this] { SpeedButton1Click(); }); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            [this] { guard([this] { Copiarinformaestcnicas1Click(); }); });
}

void TF_Erro::Translate(const std::exception_ptr& erro) {
    bool silenciosa = false;
    const QString mensagem = MensagemDaExcecao(erro, &silenciosa);
    if (silenciosa) return;
    Translate(mensagem);
}

void TF_Erro::Translate(const QString& mensagem) {
    if (mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        Inconsistencias();
        return;
    }
    sMensagemTecnica = mensagem;
    QString texto = mensagem;
    try {
        db::Query q(QStringLiteral("Data_Base"), this);
        q.setSQL(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual"));
        q.paramByName(QStringLiteral("1")).setAsString(mensagem);
        q.open();
        texto = q.eof() ? QString() : q.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const db::DatabaseError& e) {
        // The error is shown whatever happens to its translation: the raw text. Without the
        // server (a lost connection is often the error itself) that is all there is; any other
        // failure of the translation is shown with it and kept in the technical text, not hidden.
        texto = mensagem;
        const QString estado = e.sqlState();
        const bool semServidor = estado.isEmpty() || estado.startsWith(QLatin1String("08")) ||
                                 estado.startsWith(QLatin1String("57P"));
        if (!semServidor) {
            const QString falha =
                QStringLiteral("Não foi possível obter o texto da mensagem: ") + e.message();
            texto += QStringLiteral("\n\n") + falha;
            sMensagemTecnica += QStringLiteral("\n") + falha;
        }
    }
    Memo1->setPlainText(texto);
    exec();
}

void TF_Erro::Inconsistencias() {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QStringLiteral("CALL pkg_inconsistencia_contabil.grava_inconsistencia()"));
    q.execSQL();
    std::exception_ptr falha;
    try {
        TF_ProcessarContabilizacaoInconsistencia form(this);
        form.Q_Inconsistencia->close();
        form.Q_Inconsistencia->open();
        if (!form.Q_Inconsistencia->isEmpty()) MostraInconsistencias(form);
    } catch (...) {
        falha = std::current_exception();
    }
    q.setSQL(QStringLiteral("DO $$BEGIN"
                            "  CALL pkg_inconsistencia_contabil.zera_inconsistencia();"
                            "  DELETE FROM BREXA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
                            "END$$"));
    q.execSQL();
    if (falha) std::rethrow_exception(falha);
}

void TF_Erro::MostraInconsistencias(TF_ProcessarContabilizacaoInconsistencia& form) {
    form.exec();
}

void TF_Erro::SpeedButton1Click() {
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                             QString(), QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(linhas.join(QLatin1Char('\n')));
}

// --- Accounting inconsistencies ----------------------------------------------------------------

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
};
const Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa"}, {"DATA", "Data"},           {"CHAVE", "Chave"},
    {"ESPECIE", "Espécie"},        {"DOCUMENTO", "Documento"}, {"DESCRICAO", "Descrição"}};

// The grid's table view over the query's rows.
class ModeloInconsistencia : public QAbstractTableModel {
public:
    ModeloInconsistencia(db::Query* q, QObject* pai) : QAbstractTableModel(pai), m_q(q) {
        connect(q, &db::DataSet::dataEvent, this, [this](db::DataSet::Event e, db::Field*) {
            if (e == db::DataSet::Event::ActiveChanged || e == db::DataSet::Event::DataSetChanged) {
                beginResetModel();
                endResetModel();
            }
        });
    }
    int rowCount(const QModelIndex& p = {}) const override {
        return p.isValid() || !m_q->active() ? 0 : m_q->recordCount();
    }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : int(std::size(kColunas));
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || !m_q->active()) return {};
        const db::Field* f = m_q->findField(QLatin1String(kColunas[i.column()].campo));
        if (!f) return {};
        if (role == Qt::DisplayRole) return m_q->displayTextAt(i.row(), *f);
        if (role == Qt::EditRole) return m_q->valueAt(i.row(), *f);
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < int(std::size(kColunas)))
            return QString::fromUtf8(kColunas[s].titulo);
        return {};
    }

private:
    db::Query* m_q;
};

QString html(const QString& s) {
    return s.toHtmlEscaped();
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : framework::TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    B_Imprime = new QToolButton(ToolBar1);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setText(QStringLiteral("&Imprime"));
    B_Imprime->setAutoRaise(true);
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->insertWidget(ToolBar1->actions().value(0), B_Imprime);

    Q_Inconsistencia = new db::Query(QStringLiteral("Data_Base"), this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->sql() << QStringLiteral("select i.*,")
                            << QStringLiteral("substr(i.descricao_erro, 1, 250) descricao")
                            << QStringLiteral("from brexa_fis.inconsistencia_contabilizacao i")
                            << QStringLiteral("order by i.data,") << QStringLiteral("i.especie");
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    m_modelo = new ModeloInconsistencia(Q_Inconsistencia, this);
    cxGrid1->setModel(m_modelo);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    Corpo()->addWidget(cxGrid1, 1);
    resize(760, 420);

    connect(B_Imprime, &QToolButton::clicked, this, [this] { guard([this] { B_ImprimeClick(); }); });
    TF_ProcessarContabilizacaoInconsistencia::FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    cxGrid1->setModel(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    // The base's creation step already ran in its constructor.
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    pplbEmpresa = sEmpresaContabil;
    pplbPeriodo = sPeriodoContabil;
}

QString TF_ProcessarContabilizacaoInconsistencia::Relatorio() {
    RelatorioBeforePrint();
    QString h = QStringLiteral("<html><body><h3>Relação Inconsistências Contabilização</h3>");
    h += QStringLiteral("<p>Empresa: %1<br>Período: %2</p>").arg(html(pplbEmpresa), html(pplbPeriodo));
    h += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    for (const Coluna& c : kColunas)
        h += QStringLiteral("<th>%1</th>").arg(QString::fromUtf8(c.titulo));
    h += QStringLiteral("</tr>");
    if (Q_Inconsistencia->active()) {
        const char* campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"};
        for (int r = 0; r < Q_Inconsistencia->recordCount(); ++r) {
            h += QStringLiteral("<tr>");
            for (const char* campo : campos) {
                const db::Field* f = Q_Inconsistencia->findField(QLatin1String(campo));
                h += QStringLiteral("<td>%1</td>")
                         .arg(f ? html(Q_Inconsistencia->displayTextAt(r, *f)) : QString());
            }
            h += QStringLiteral("</tr>");
        }
    }
    h += QStringLiteral("</table></body></html>");
    return h;
}

void TF_ProcessarContabilizacaoInconsistencia::ImprimeRelatorio(QPagedPaintDevice& dispositivo) {
    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&dispositivo);
    documento.setHtml(Relatorio());
    QPainter pintor(&dispositivo);
    if (!pintor.isActive()) throw std::runtime_error("Não foi possível iniciar a impressão.");
    pintor.setFont(documento.defaultFont());
    const qreal margem = 2 / 2.54 * dispositivo.logicalDpiY(); // 2 cm
    const qreal linha = pintor.fontMetrics().lineSpacing();
    const QRectF corpo(margem, margem, dispositivo.width() - 2 * margem,
                       dispositivo.height() - 2 * margem - 2 * linha);
    documento.setPageSize(corpo.size());
    const QString emissao = QStringLiteral("Emissão: ") +
                            QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    for (int pagina = 0; pagina < documento.pageCount(); ++pagina) {
        if (pagina > 0) dispositivo.newPage();
        pintor.save();
        pintor.translate(corpo.left(), corpo.top() - pagina * corpo.height());
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.clip = QRectF(0, pagina * corpo.height(), corpo.width(), corpo.height());
        pintor.setClipRect(contexto.clip);
        documento.documentLayout()->draw(&pintor, contexto);
        pintor.restore();
        // The footer of every page: maker, issue date and time, page number.
        const QRectF rodape(corpo.left(), corpo.bottom() + linha, corpo.width(), linha);
        pintor.drawText(rodape, Qt::AlignLeft, QStringLiteral("Brexa - Sistemas Corporativos - RB"));
        pintor.drawText(rodape, Qt::AlignHCenter, emissao);
        pintor.drawText(rodape, Qt::AlignRight, QStringLiteral("Pag.: ") + QString::number(pagina + 1));
    }
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    ImprimeRelatorio(impressora);
}

} // namespace brexa::core
