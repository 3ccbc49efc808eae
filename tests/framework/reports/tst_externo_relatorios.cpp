// The report frames and listings, the print and export bases, the report viewer, the
// notification queue and the numeric edit, checked from the outside: what the clerk sees on the
// screen, in the PDF and in the workbook, and what the database holds afterwards. Runs in
// America/Sao_Paulo, with values at their types' limits.
#include "reports/TF_Listagem.h"
#include "reports/TF_Notify.h"
#include "reports/TF_Preview.h"
#include "reports/TF_Print_Form.h"
#include "reports/TF_RelatorioExportar.h"
#include "reports/TF_Relatorio_Default.h"

#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/Guard.h"
#include "dialogs/RecordingMessages.h"
#include "report/Output.h"
#include "report/Report.h"
#include "report/Viewer.h"
#include "system/Shell.h"
#include "testdatabase.h"
#include "widgets/NumEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <ctime>
#include <map>

using namespace brexa;
using namespace brexa::framework;
using brexa::db::FieldType;
using brexa::test::queryValue;

namespace {

// ---------------------------------------------------------------------------------------------
// What the clerk would read in a PDF, a workbook, a message.

QString roda(const QString& programa, const QStringList& args) {
    // Runs a command-line tool and returns its standard output as UTF-8 text. Standard error is
    // dropped. A tool that cannot start or runs past 60 seconds yields an empty string, so the
    // caller's check fails on empty text instead of the run hanging.
    QProcess p;
    p.start(programa, args);
    // waitForFinished also returns false when the program never started, so a missing tool and a
    // timeout both come back as an empty string.
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Extracts a PDF's text with pdftotext. The -layout option keeps each line's horizontal spacing,
// which listagem_alinhamentoDoServidor relies on when it counts the blanks before a value. A page
// of 0 or less means the whole document.
QString textoPdf(const QString& pdf, int pagina = 0) {
    QStringList args{"-layout", "-enc", "UTF-8"};
    // A positive page narrows the extraction to that page alone, e.g. pagina 3 adds "-f 3 -l 3".
    // The final "-" sends the text to standard output, where roda reads it.
    if (pagina > 0) args << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    return roda("pdftotext", args << pdf << "-");
}

// Reads the page count from the "Pages:" line of pdfinfo. With no such line, including an empty
// output from a failed or missing tool, it returns -1, which never equals a real page count in a
// comparison.
int paginasPdf(const QString& pdf) {
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(roda("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Counts the pictures embedded in a PDF from the rows that pdfimages -list prints. With two header
// lines and one picture row the result is 1; qMax keeps an empty output at 0 rather than -2.
int imagensPdf(const QString& pdf) {
    const QStringList linhas = roda("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    return qMax(0, int(linhas.size()) - 2); // two header lines
}

// Returns the lowercase hex MD5 of a file's bytes, the same form that PostgreSQL's md5() gives, so
// the two compare directly. An unreadable file yields an empty array.
QByteArray md5Arquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex();
}

// Writes the bytes, replacing any earlier content. A failed open makes QVERIFY record the failure
// and return from this helper only; the calling test goes on.
void gravaArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// the same.
QByteArray leArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Message texts compared as the clerk reads them: a line break is a line break.
QString semCR(QString s) {
    // Turns every CR LF pair into LF, so an expected text written with "\n" matches a message
    // built with either line ending.
    return s.replace("\r\n", "\n");
}

// A workbook as a clerk's spreadsheet program would read it: the sheets' names and the first
// sheet's cells with their kind (number, text, date).
struct Celula {
    // Vazia is the default, and it is also what Pasta::at returns for a reference with no cell, so
    // tests can check that a cell is absent.
    enum class Tipo { Vazia, Numero, Texto, Data };
    // Set by lePasta from the cell's t attribute, or, for untyped values, from whether its style
    // shows a date.
    Tipo tipo = Tipo::Vazia;
    // Shared or inline string for text cells; for numbers and dates the raw value as written in
    // the sheet, kept for failure messages.
    QString texto;
    // Parsed value of number and date cells; a date holds the spreadsheet's day serial, with the
    // time as a fraction of a day.
    double numero = 0;
};

// What lePasta makes of a workbook: the sheet names in workbook order and the cells of the first
// sheet keyed by reference such as "B2".
struct Pasta {
    QStringList folhas;
    // std::map orders QString keys as text, so "A10" sorts before "A2"; anything that needs the
    // highest row has to scan every key, as ultimaLinha does.
    std::map<QString, Celula> celulas; // "A1" → cell
    // Stays false when the workbook part or the first sheet could not be extracted, so tests can
    // tell an unreadable file from an empty sheet.
    bool lida = false;
    // Looks a reference up and returns a default Celula, of kind Vazia, when the sheet has no such
    // cell.
    Celula at(const QString& ref) const {
        auto it = celulas.find(ref);
        return it == celulas.end() ? Celula{} : it->second;
    }
    // Returns the highest row number among the cells present, taken from each reference's trailing
    // digits. Cells A1, B1 and A3 give 3; a sheet with no cells gives 0.
    int ultimaLinha() const {
        int n = 0;
        for (const auto& [ref, c] : celulas) {
            // The trailing digits of a reference are its row; "AB12" gives 12.
            const auto m = QRegularExpression("\\d+$").match(ref);
            n = qMax(n, m.captured(0).toInt());
        }
        return n;
    }
};

// Reads four parts of the xlsx zip with unzip -p: the workbook for sheet names, the shared
// strings, the styles to tell dates from numbers, and the first worksheet. Shared strings and
// styles may be missing; their readers then find nothing.
Pasta lePasta(const QString& xlsx) {
    Pasta p;
    const QString wb = roda("unzip", {"-p", xlsx, "xl/workbook.xml"});
    const QString ss = roda("unzip", {"-p", xlsx, "xl/sharedStrings.xml"});
    const QString st = roda("unzip", {"-p", xlsx, "xl/styles.xml"});
    const QString sh = roda("unzip", {"-p", xlsx, "xl/worksheets/sheet1.xml"});
    // Only the workbook part and the sheet are required. A workbook without text cells may have no
    // sharedStrings part at all.
    if (wb.isEmpty() || sh.isEmpty()) return p;
    p.lida = true;
    // Collects each sheet element's name attribute in document order, so folhas.value(0) is the
    // first sheet.
    for (QXmlStreamReader r(wb); !r.atEnd();)
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"sheet")
            p.folhas << r.attributes().value("name").toString();
    // Index i of this list is shared string i, following the order of the si elements, which is
    // how a cell of type "s" refers to its text.
    QStringList partilhadas;
    {
        QXmlStreamReader r(ss);
        QString atual;
        bool dentro = false;
        // Within one si element every t child is appended, so a string split into formatted runs
        // is read back as one text.
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == u"si") {
                dentro = true;
                atual.clear();
            } else if (r.isEndElement() && r.name() == u"si") {
                dentro = false;
                partilhadas << atual;
            } else if (dentro && r.isStartElement() && r.name() == u"t") {
                atual += r.readElementText();
            }
        }
    }
    // Which cell styles show dates.
    QMap<int, QString> formatos;
    QList<int> estilos;
    {
        QXmlStreamReader r(st);
        // Only the xf entries inside cellXfs are collected. cellStyleXfs also holds xf elements,
        // and counting them would shift the indexes that cells use in their s attribute.
        bool xfs = false;
        while (!r.atEnd()) {
            r.readNext();
            // Custom number formats are keyed by their numFmtId, which the cell styles below refer
            // to.
            if (r.isStartElement() && r.name() == u"numFmt")
                formatos[r.attributes().value("numFmtId").toInt()] =
                    r.attributes().value("formatCode").toString();
            else if (r.isStartElement() && r.name() == u"cellXfs")
                xfs = true;
            else if (r.isEndElement() && r.name() == u"cellXfs")
                xfs = false;
            else if (xfs && r.isStartElement() && r.name() == u"xf")
                estilos << r.attributes().value("numFmtId").toInt();
        }
    }
    // Decides whether a cell style index shows a date, through the style's numFmtId. An index
    // outside the collected styles counts as not a date.
    auto ehData = [&](int estilo) {
        if (estilo < 0 || estilo >= estilos.size()) return false;
        const int fmt = estilos[estilo];
        // Format ids 14 to 22 and 45 to 47 are taken as date styles without looking for a format
        // code of their own.
        if ((fmt >= 14 && fmt <= 22) || (fmt >= 45 && fmt <= 47)) return true;
        const QString codigo = formatos.value(fmt).toLower();
        // Any other format counts as a date when its lowercased code has a d, a y or "mm";
        // "dd/mm/yyyy" does, "#,##0.00" does not. An id with no custom entry gives an empty code
        // and so a number.
        return codigo.contains('d') || codigo.contains('y') || codigo.contains("mm");
    };
    // Walks every c element of the first sheet, reading its reference, type and style and then its
    // value.
    QXmlStreamReader r(sh);
    while (!r.atEnd()) {
        r.readNext();
        if (!(r.isStartElement() && r.name() == u"c")) continue;
        const QString ref = r.attributes().value("r").toString();
        const QString t = r.attributes().value("t").toString();
        // A cell without an s attribute uses style 0, the workbook's default.
        const int s = r.attributes().hasAttribute("s") ? r.attributes().value("s").toInt() : 0;
        QString v;
        // Reads up to the end of this c element, gathering text from v, or from t for inline
        // strings, whose t sits inside an is element.
        while (!(r.isEndElement() && r.name() == u"c") && !r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) v += r.readElementText();
        }
        Celula c;
        // Type "s" stores an index into the shared strings; an index past the end gives an empty
        // text through QStringList::value.
        if (t == "s") {
            c.tipo = Celula::Tipo::Texto;
            c.texto = partilhadas.value(v.toInt());
        } else if (t == "inlineStr" || t == "str") {
            // Inline strings and formula string results carry their text in the cell itself.
            c.tipo = Celula::Tipo::Texto;
            c.texto = v;
        } else if (!v.isEmpty()) {
            // Untyped cells with a value become a date or a number according to their style; the
            // raw text is kept alongside the parsed value.
            c.tipo = ehData(s) ? Celula::Tipo::Data : Celula::Tipo::Numero;
            c.numero = v.toDouble();
            c.texto = v;
        }
        // A cell with neither a value nor a text type is stored as Vazia but still counts as
        // present, and its row still counts in ultimaLinha.
        p.celulas[ref] = c;
    }
    return p;
}

// ---------------------------------------------------------------------------------------------
// Stand-ins for what the tests answer in the clerk's place.

std::shared_ptr<RecordingMessageService> gravador() {
    // A fresh recorder for each test, so records from one test never show up in another; tests
    // install it with ScopedMessageService.
    return std::make_shared<RecordingMessageService>();
}

struct ShellGravador : ShellService {
    QStringList abertos;
    QList<QByteArray> conteudos;
    bool resposta = true;
    bool open(const QString& path) override {
        abertos << path;
        // The bytes are read during the call, so a test can check the content of a copy even if
        // that copy is removed later.
        conteudos << leArquivo(path);
        return resposta;
    }
    bool print(const QString&) override { return resposta; }
};

// Installs a ShellGravador for the lifetime of this object and puts back the previous shell
// service in the destructor. Declared inside a test, it covers everything that test calls after
// it.
struct ShellNoEscopo {
    std::shared_ptr<ShellGravador> shell = std::make_shared<ShellGravador>();
    std::shared_ptr<ShellService> anterior;
    // setShellService returns the service it replaces, which is kept for the destructor.
    ShellNoEscopo() { anterior = setShellService(shell); }
    ~ShellNoEscopo() { setShellService(anterior); }
};

struct DialogoImpressao : report::PrintDialogService {
    int vezes = 0;
    int paginas = -1;
    bool aceita = true;
    report::PrintSetup escolha;
    bool choose(report::PrintSetup& setup, int pageCount, QWidget*) override {
        ++vezes;
        paginas = pageCount;
        if (aceita) setup = escolha;
        return aceita;
    }
};

// Installs the DialogoImpressao for this scope and restores the previous print-dialog service when
// the scope ends.
struct DialogoNoEscopo {
    std::shared_ptr<DialogoImpressao> dialogo = std::make_shared<DialogoImpressao>();
    std::shared_ptr<report::PrintDialogService> anterior;
    DialogoNoEscopo() { anterior = report::setPrintDialogService(dialogo); }
    ~DialogoNoEscopo() { report::setPrintDialogService(anterior); }
};

// Errors that reach the error form, recorded.
struct ErrosNoEscopo {
    QStringList erros;
    ExceptionHandler anterior;
    // The handler rethrows the captured exception to read its text: std::exception gives what(),
    // anything else is recorded as "?". The previous handler is kept and restored by the
    // destructor.
    ErrosNoEscopo() {
        anterior = setExceptionHandler([this](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                erros << QString::fromUtf8(x.what());
            } catch (...) {
                erros << QStringLiteral("?");
            }
        });
    }
    ~ErrosNoEscopo() { setExceptionHandler(anterior); }
};

// ---------------------------------------------------------------------------------------------
// A report of five pages, one record per page, that counts its runs.

struct CincoPaginas {
    // One integer and one 40-character text field per record; the text "Folha N de teste" is what
    // the PDF checks look for on page N.
    db::DataSet dados;
    report::Report relatorio;
    // Incremented by beforePrint on every run of the report, so tests can count how often the
    // viewer runs it.
    int execucoes = 0;
    // Builds an in-memory data set of paginas records, numbered 1 to paginas, and a report with a
    // single tall detail band bound to it.
    explicit CincoPaginas(int paginas = 5) {
        dados.addField("N", FieldType::Integer);
        dados.addField("TEXTO", FieldType::String, 40);
        dados.open();
        for (int i = 1; i <= paginas; ++i) {
            dados.append();
            dados.fieldByName("N").setAsInteger(i);
            dados.fieldByName("TEXTO").setAsString(QStringLiteral("Folha %1 de teste").arg(i));
            dados.post();
        }
        // Moves back to the first record after the appends, so a run starts from record 1.
        dados.first();
        report::ReportDefinition def;
        def.name = "CincoPaginas";
        def.title = "Cinco páginas";
        // A detail band 265 high with a 260-high box: the tests rely on each record taking a page
        // of its own, e.g. five records giving five pages.
        report::Band& det = def.addBand(report::BandKind::Detail, "Detalhe", 265);
        det.add(report::field("TEXTO", QRectF(10, 10, 120, 8), "TEXTO"));
        det.add(report::box("Caixa", QRectF(0, 0, 180, 260)));
        relatorio.setDefinition(def);
        relatorio.setDataSet(&dados);
        // The lambda captures this, so the report's callback is valid only while this CincoPaginas
        // exists; each test keeps it alive for as long as the viewer or export uses it.
        relatorio.beforePrint = [this](report::Report&) { ++execucoes; };
    }
};

// The viewer as its callers use it: closed before it is released.
struct Visor : TF_Preview {
    // A fixed size gives the keyboard tests pages taller than the view. The report is prepared
    // only when one is given; visualizador_componentes builds the viewer without one.
    explicit Visor(report::Report* relatorio = nullptr) {
        resize(800, 600);
        if (relatorio) Prepara(*relatorio);
    }
    // hide runs in this destructor, before TF_Preview's own destructor, so the tests' viewers are
    // never torn down while on screen. That case is played on its own by liberadoVisivel in a
    // child process.
    ~Visor() override { hide(); }
    // Shows the viewer and reports whether it became the active window, which the keyboard and
    // focus checks need.
    bool abre() {
        show();
        return QTest::qWaitForWindowActive(this);
    }
};

// A notification of entity 10 about a receivable title, with its plain texts.
std::shared_ptr<TNotificacoes> notificacao(const QVariant& chave) {
    // Fills every field the sender checks with values that exist in initTestCase's data: process
    // 1, company 1, entity 10 and its FI address.
    auto n = std::make_shared<TNotificacoes>();
    n->chave = chave;
    n->tabela = QStringLiteral("BREXA_FIN.TITULO_RECEBER");
    n->remetente = QStringLiteral("cobranca@frigorifico.com.br");
    n->destinatario = QStringLiteral("fin@cliente.com.br");
    n->assunto = QStringLiteral("Assunto");
    n->mensagem = QStringLiteral("Mensagem");
    n->nome = QStringLiteral("Cliente Dez");
    n->codigoEmpresa = 1;
    n->idProcesso = 1;
    n->Entidade->idEntidade = 10;
    return n;
}

// A window with a numeric edit and another control to take the focus.
struct JanelaNum : QWidget {
    // Both controls are created as children of the window before the constructor body runs, so the
    // layout only has to place them and the window deletes them.
    widgets::TNumEdit* num = new widgets::TNumEdit(this);
    QLineEdit* outro = new QLineEdit(this);
    JanelaNum() {
        // The object name is also the text of numEdit_valor's last case, which expects a value of
        // 0 from it.
        num->setObjectName("NumEditTeste");
        auto* l = new QVBoxLayout(this);
        l->addWidget(num);
        l->addWidget(outro);
        resize(300, 100);
    }
    // Shows the window and reports whether it became active, so focus changes in the numeric edit
    // tests take effect.
    bool mostra() {
        show();
        return QTest::qWaitForWindowActive(this);
    }
};

// Types the keys into the edit: \b is Backspace, \x7f is Delete, everything else as typed.
void digita(QWidget* w, const QString& teclas) {
    // Sends one key click per character. Backspace and Delete come from "\b" and 0x7f; any other
    // character goes as its Latin-1 key, so "1,5" becomes three clicks.
    for (QChar c : teclas) {
        if (c == u'\b')
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c == QChar(0x7f))
            QTest::keyClick(w, Qt::Key_Delete);
        else
            QTest::keyClick(w, c.toLatin1());
    }
}

// Print-parameter dialogs as a descendant writes them: its own clicks of the two buttons.
template <class Base> struct Impressao : Base {
    // Four controls added to the base's body in this order: field, memo, second field, grid. The
    // Enter tests expect focus to move through them in this order.
    QLineEdit* campo = new QLineEdit(this);
    QPlainTextEdit* memo = new QPlainTextEdit(this);
    QLineEdit* campo2 = new QLineEdit(this);
    QTableView* grade = new QTableView(this);
    // Two rows and three columns, so Enter in column 2, the last, wraps to column 0 in
    // impressao_enterNaGrade.
    QStandardItemModel modelo{2, 3};
    // How many times the base let a View or Print click reach the descendant's handler.
    int visualiza = 0;
    int imprime = 0;
    // Value of the base's BotaoClicado guard seen inside the handler; guarda expects it set while
    // a click runs and cleared afterwards.
    bool flagDentro = false;
    // Starts true so that a handler which never ran cannot pass the check that the field had lost
    // the focus.
    bool campoComFocoDentro = true;
    // Optional action run inside the handler: a second click of either button, or an exception.
    std::function<void()> durante;
    Impressao() {
        this->setObjectName("F_Impressao_Teste");
        for (QWidget* w : {static_cast<QWidget*>(campo), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(campo2), static_cast<QWidget*>(grade)})
            this->Corpo()->addWidget(w);
        grade->setModel(&modelo);
    }
    // Called from both handlers: it records the guard flag and whether the edit still has focus,
    // then runs durante, which may click again or throw while the first click is in progress.
    void registra() {
        flagDentro = this->BotaoClicado;
        campoComFocoDentro = campo->hasFocus();
        if (durante) durante();
    }
    // Overrides the base's View handler; the count shows how many clicks the base's guard let
    // through.
    void B_VisualizaClick(QObject*) override {
        ++visualiza;
        registra();
    }
    // Overrides the base's Print handler, counted the same way as View.
    void B_ImprimeClick(QObject*) override {
        ++imprime;
        registra();
    }
    // Shows the dialog and reports whether it became active, which the focus and Enter checks
    // need.
    bool mostra() {
        this->show();
        return QTest::qWaitForWindowActive(this);
    }
};

// Listing grids made of plain text columns F0, F1, ... titled C0, C1, ...
struct GradeTeste {
    // One record whose field Fi holds "vi", so every column has a value to print.
    db::DataSet dados;
    GradeListagem grade;
    // Builds text fields F0, F1, ... of length 20 and one column per width, titled C0, C1, ...;
    // visiveis, when given, must have one entry per width.
    GradeTeste(const QList<int>& larguras, OrigemGrade origem, const QList<bool>& visiveis = {}) {
        for (int i = 0; i < larguras.size(); ++i)
            dados.addField(QStringLiteral("F%1").arg(i), FieldType::String, 20);
        dados.open();
        dados.append();
        for (int i = 0; i < larguras.size(); ++i)
            dados.field(i).setAsString(QStringLiteral("v%1").arg(i));
        dados.post();
        grade.dataSet = &dados;
        grade.origem = origem;
        for (int i = 0; i < larguras.size(); ++i) {
            ColunaListagem c;
            c.campo = QStringLiteral("F%1").arg(i);
            c.titulo = QStringLiteral("C%1").arg(i);
            c.largura = larguras[i];
            // With no visibility list every column is visible.
            c.visivel = visiveis.isEmpty() ? true : visiveis[i];
            grade.colunas.push_back(c);
        }
    }
};

// The listing of the grid's family: the older one (through F_Listagem, as its callers do) or the
// "5" one.
struct Listagens {
    // Both listing forms live here, so the report returned by cria is valid only while this object
    // lives.
    TF_Listagem l0;
    TF_Listagem5 l5;
    report::Report* cria(const GradeListagem& g) {
        // The older data grid goes through the global F_Listagem pointer, set to this form before
        // CriaRelatorio; every other origin uses the "5" listing directly.
        if (g.origem == OrigemGrade::DataGrid) {
            F_Listagem = &l0;
            l0.CriaRelatorio(g);
            return &l0;
        }
        l5.CriaRelatorio(g);
        return &l5;
    }
};

// The page frame of one family: 0 the older, 1 the "5" one.
std::unique_ptr<report::Report> moldura(int familia) {
    // Family 0 gives the older page frame and any other value the "5" frame, each owned by the
    // returned pointer.
    if (familia == 0) return std::make_unique<TF_Relatorio_Default>();
    return std::make_unique<TF_Relatorio_Default5>();
}

// Collects pointers to the band's elements of one kind in their stored order; they point into the
// band and stay valid only while it is unchanged.
QList<const report::Element*> elementosDe(const report::Band& b, report::ElementKind tipo) {
    QList<const report::Element*> r;
    for (const auto& e : b.elements)
        if (e.kind == tipo) r << &e;
    return r;
}

// Tolerance for comparing positions and widths, which are computed in floating point from the
// column widths.
constexpr double kTol = 0.05; // mm

// True when the two values differ by less than kTol; used for every position and width comparison.
bool perto(double a, double b) {
    return qAbs(a - b) < kTol;
}

// Encodes an image of the given size, filled with one colour, as PNG bytes in memory. The logo
// test stores it in the database and then checks the size that the report loaded, e.g. 30 by 20.
QByteArray png(QSize tamanho, QColor cor) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QImage im(tamanho, QImage::Format_RGB32);
    im.fill(cor);
    im.save(&b, "PNG");
    return b.data();
}

} // namespace

// QTest runs the private slots in declaration order. The last two are placed at the end on
// purpose, and several tests leave the notification tables empty for the next one.
class TstExternoRelatorios : public QObject, BoundFixture {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Empty until pdfListagem builds the file; every later call returns the same path.
    QString m_pdfListagem; // the listing of the limit values, made once

    // Paths inside a temporary folder that lives and is removed together with the test object.
    QString tmp(const QString& nome) const { return m_tmp.filePath(nome); }
    // Runs a query through m_tdb and returns its value as text, so results compare against fixed
    // strings such as "1".
    QString valor(const QString& sql) { return m_tdb.value(sql); }
    // Deletes the attachments before the notifications that own them, and empties
    // relogio_servidor, the fixed clock that notificacao_linhaCompleta uses for creation times.
    void limpaNotificacoes() {
        m_tdb.exec("delete from brexa.notificacao_anexo; delete from brexa.notificacao;"
                   "delete from brexa.relogio_servidor");
    }

    // The listing of the fixture table with its limit values, as a PDF.
    QString pdfListagem() {
        // Built once and shared by listagem_pdfValores and listagem_pdfNumeroDePagina, so the long
        // listing is exported only one time per run.
        if (!m_pdfListagem.isEmpty()) return m_pdfListagem;
        db::Query q(*m_db);
        // Rows 1 and 2 hold the limit values and rows 3 to 200 fill the listing, enough for more
        // than one page.
        q.setSQL("SELECT ID, NOME, VALOR, GRANDE, NUM18, DATA, EMISSAO FROM public.t_lista ORDER BY ID");
        q.open();
        // The PDF checks expect this format to print 99999999999999.9999 as
        // "99.999.999.999.999,9999", and the timestamp format to print "04/11/2018 00:30".
        q.fieldByName("VALOR").setDisplayFormat("###,##0.0000");
        q.fieldByName("DATA").setDisplayFormat("dd/mm/yyyy");
        q.fieldByName("EMISSAO").setDisplayFormat("dd/mm/yyyy hh:nn");
        GradeListagem g;
        g.dataSet = &q;
        // The table-view origin of the "5" family; here each column's alignment follows the
        // server's type.
        g.origem = OrigemGrade::TableView5;
        const QList<std::pair<QString, int>> cols{{"ID", 40},      {"NOME", 110},  {"VALOR", 170},
                                                  {"GRANDE", 150}, {"NUM18", 150}, {"DATA", 80},
                                                  {"EMISSAO", 120}};
        for (const auto& [campo, largura] : cols) {
            ColunaListagem c;
            c.campo = campo;
            // Only NOME gets a title of its own; the others are titled with their field names. The
            // page checks look for "Razão Social" on every page.
            c.titulo = campo == "NOME" ? QStringLiteral("Razão Social") : campo;
            c.largura = largura;
            g.colunas.push_back(c);
        }
        TF_Listagem5 l;
        l.CriaRelatorio(g);
        // Sets the frame's title label after the listing is built, so it is the text printed at
        // the top of each page.
        l.QRLabel1().text = QStringLiteral("Listagem de Títulos");
        const QString pdf = tmp("listagem-limites.pdf");
        report::exportPdf(l, pdf);
        m_pdfListagem = pdf;
        return pdf;
    }

private slots:
    // Loads the data the tests read. Company 1 and processes 1, 2 and an 18-digit one, each with
    // its sender. Entities 10 and 20, whose addresses are typed FI, CO and CP. And t_lista, with
    // extreme values in rows 1 and 2 and plain rows 3 to 200.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        bindAfter(
            "insert into brexa_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico Modelo "
            "Ltda');"
            "insert into brexa.processo_notificacao values "
            " (1, 'Boletos', 'cobranca@frigorifico.com.br'), (2, 'Compras', 'compras@frigorifico.com.br'),"
            " (999999999999999999, 'Limite', 'limite@frigorifico.com.br');"
            "insert into brexa_ven.entidade (id_entidade, codigo_entidade, nome, e_mail) values "
            " (10, 1010, 'Cliente Dez', 'principal@cliente.com.br'),"
            " (20, 2020, 'Cliente Vinte', 'vinte@cliente.com.br');"
            "insert into brexa_ven.entidade_email values "
            " (nextval('brexa_ven.sq_entidade_email'), 10, 'FI', 'fin@cliente.com.br'),"
            " (nextval('brexa_ven.sq_entidade_email'), 10, 'CO', 'com@cliente.com.br'),"
            " (nextval('brexa_ven.sq_entidade_email'), 20, 'CP', 'compras@vinte.com.br');"
            "create table public.t_lista (id integer primary key, nome varchar(60), valor numeric(18,4),"
            " grande bigint, num18 numeric(18), data date, emissao timestamp(0), codigo varchar(10));"
            "insert into public.t_lista values "
            " (1, 'Ação Limite', 99999999999999.9999, 9223372036854775807, 999999999999999999,"
            "  date '2018-11-04', timestamp '2018-11-04 00:30:00', '00123'),"
            " (2, 'Negativo', -12345678901234.5678, -9223372036854775808, -999999999999999999,"
            "  date '2018-02-17', timestamp '2018-02-17 23:30:00', '0099');"
            "insert into public.t_lista select i, 'Linha ' || i, i * 1.5, i, i, date '2020-01-01' + i,"
            " timestamp '2020-01-01 08:00:00' + i * interval '1 day', lpad(i::text, 5, '0')"
            " from generate_series(3, 200) i;"
            "grant select on public.t_lista to brexa_user;");
    }
    // Hands the fixture's resources back once every test has run.
    void cleanupTestCase() { release(); }

    // =========================================================================================
    // Report frames and listings

    void listagem_moldura_data() {
        // Each row names one label of the frame and the text the clerk sees in it; the "5" frame's
        // product line keeps a leading blank.
        QTest::addColumn<int>("familia"); // 0: TF_Relatorio_Default, 1: TF_Relatorio_Default5
        QTest::addColumn<QString>("elemento");
        QTest::addColumn<QString>("texto");
        QTest::newRow("title") << 0 << "QRLabel1"
                               << "Título do Relatório";
        QTest::newRow("product line") << 0 << "QRLabel4"
                                      << "BREXA - Sistemas Corporativos";
        QTest::newRow("issued") << 0 << "QRLabel5"
                                << "Emissão:";
        QTest::newRow("page") << 0 << "QRLabel6"
                              << "Página:";
        QTest::newRow("5: title") << 1 << "QRLabel1"
                                  << "Título do Relatório";
        QTest::newRow("5: product line, leading blank") << 1 << "QRLabel4"
                                                        << " BREXA - Sistemas Corporativos";
        QTest::newRow("5: issued") << 1 << "QRLabel5"
                                   << "Emissão:";
        QTest::newRow("5: page") << 1 << "QRLabel6"
                                 << "Página:";
    }
    // Beyond the label text, each row checks the frame's layout: A4 portrait, the title aligned
    // right, header and footer bands, and the page number element. The page number's right
    // alignment is checked only for the "5" frame.
    void listagem_moldura() {
        QFETCH(int, familia);
        QFETCH(QString, elemento);
        QFETCH(QString, texto);
        std::unique_ptr<report::Report> r = moldura(familia);
        QCOMPARE(r->element(elemento).text, texto);
        QCOMPARE(r->definition().page.paper, QString("A4"));
        QVERIFY(!r->definition().page.landscape);
        QVERIFY(r->element("QRLabel1").alignment & Qt::AlignRight);
        QVERIFY(r->band("QRBand2").kind == report::BandKind::PageHeader);
        QVERIFY(r->band("QRBand4").kind == report::BandKind::PageFooter);
        QVERIFY(r->element("QRSysData2").kind == report::ElementKind::SysData);
        QVERIFY(r->element("QRSysData2").sysData == report::SysData::PageNumber);
        if (familia == 1) QVERIFY(r->element("QRSysData2").alignment & Qt::AlignRight);
    }

    // The frames' decorative shapes are present but hidden, in both listing families.
    void listagem_formasDesligadas() {
        TF_Listagem l;
        QVERIFY(!l.element("QRShape1").visible);
        QVERIFY(!l.element("QRShape2").visible);
        TF_Listagem5 l5;
        QVERIFY(!l5.element("QRShape2").visible);
        QVERIFY(!l5.element("ShapeRodape").visible);
    }

    void listagem_colunas_data() {
        // Each listing places its columns at left = previous left + previous width + 10, in units:
        // widths 100 and 200 give 1 and 111.
        QTest::addColumn<int>("familia"); // 0: TF_Listagem, 1: TF_Listagem5 on a data grid
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<bool>("paisagem");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QList<int>>("esquerdas"); // units of the pack
        for (int f : {0, 1}) {
            const QString p = f ? "5: " : "";
            QTest::newRow(qPrintable(p + "fits portrait"))
                << f << QList<int>{100, 200} << false << QStringList{"C0", "C1"} << QList<int>{1, 111};
            // 400 and 420 do not fit a portrait page, so the page turns. The positions follow the
            // same rule: 1 and 1 + 400 + 10 = 411.
            QTest::newRow(qPrintable(p + "wider than portrait turns landscape"))
                << f << QList<int>{400, 420} << true << QStringList{"C0", "C1"} << QList<int>{1, 411};
            // Columns that do not fit are skipped and later narrower ones still go in. 3000 and
            // 500 are left out, while 30 goes at 411 + 420 + 10 = 841 and 20 at 841 + 30 + 10 =
            // 881.
            QTest::newRow(qPrintable(p + "wider than landscape: left out in order, narrower later ones kept"))
                << f << QList<int>{400, 420, 3000, 30, 500, 20} << true << QStringList{"C0", "C1", "C3", "C5"}
                << QList<int>{1, 411, 841, 881};
            // A single column wider than the landscape page leaves no column at all, yet the page
            // still turns landscape.
            QTest::newRow(qPrintable(p + "one column wider than landscape"))
                << f << QList<int>{3000} << true << QStringList{} << QList<int>{};
            // A skipped first column leaves no gap: the next one starts at 1.
            QTest::newRow(qPrintable(p + "first left out, the next starts at 1"))
                << f << QList<int>{3000, 100} << true << QStringList{"C1"} << QList<int>{1};
        }
    }
    // Checks orientation, titles, positions and widths of each column's title label and data
    // field, the footer's move on landscape, and the page size of an actual run.
    void listagem_colunas() {
        QFETCH(int, familia);
        QFETCH(QList<int>, larguras);
        QFETCH(bool, paisagem);
        QFETCH(QStringList, titulos);
        QFETCH(QList<int>, esquerdas);
        GradeTeste g(larguras, familia ? OrigemGrade::DataGrid5 : OrigemGrade::DataGrid);
        Listagens ls;
        // This is the same form that cria will change, so the footer positions are read before the
        // call.
        const report::Report& antesDe = familia ? static_cast<report::Report&>(ls.l5) : ls.l0;
        const QStringList rodape{"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"};
        QList<double> antes;
        for (const QString& n : rodape)
            antes << antesDe.definition().element(n)->rect.left();
        report::Report* r = ls.cria(g.grade);
        QCOMPARE(r->definition().page.landscape, paisagem);
        const auto rotulos = elementosDe(r->band("ColumnHeaderBand1"), report::ElementKind::Label);
        const auto dados = elementosDe(r->band("DetailBand1"), report::ElementKind::Field);
        QStringList vistos;
        for (auto* e : rotulos)
            vistos << e->text;
        QCOMPARE(vistos, titulos);
        QCOMPARE(dados.size(), rotulos.size());
        for (int i = 0; i < rotulos.size(); ++i) {
            // The column number comes from the title, e.g. "C3" gives 3, so the expected width
            // comes from the original column even after earlier ones were skipped.
            const int col = titulos[i].mid(1).toInt();
            QVERIFY2(
                perto(rotulos[i]->rect.left(), esquerdas[i] * kMmPorUnidade),
                qPrintable(
                    QString("left %1 mm, expected %2 units").arg(rotulos[i]->rect.left()).arg(esquerdas[i])));
            QVERIFY(perto(rotulos[i]->rect.width(), larguras[col] * kMmPorUnidade));
            QVERIFY(rotulos[i]->font.bold);
            QCOMPARE(dados[i]->field, QStringLiteral("F%1").arg(col));
            QVERIFY(perto(dados[i]->rect.left(), rotulos[i]->rect.left()));
            QVERIFY(perto(dados[i]->rect.width(), rotulos[i]->rect.width()));
        }
        // The footer's issue date and page number move 328 units right once, when the page turns.
        for (int i = 0; i < rodape.size(); ++i)
            QVERIFY2(perto(r->element(rodape[i]).rect.left() - antes[i], paisagem ? 328 * kMmPorUnidade : 0),
                     qPrintable(rodape[i]));
        // Running the report shows the orientation reached the produced document: width above
        // height exactly when landscape.
        const report::Document d = r->run();
        QVERIFY(d.pageCount() >= 1);
        QCOMPARE(d.pageSizeMm().width() > d.pageSizeMm().height(), paisagem);
    }

    void listagem_colunasInvisiveis_data() {
        QTest::addColumn<int>("origem");
        QTest::addColumn<QStringList>("titulos");
        // The older grid drops hidden columns, while the "5" data grid lists every column whatever
        // its visible flag.
        QTest::newRow("older grid: visible columns only")
            << int(OrigemGrade::DataGrid) << QStringList{"C0", "C2"};
        QTest::newRow("5 data grid: every column")
            << int(OrigemGrade::DataGrid5) << QStringList{"C0", "C1", "C2"};
    }
    void listagem_colunasInvisiveis() {
        QFETCH(int, origem);
        QFETCH(QStringList, titulos);
        // Three columns of 100 units with the middle one hidden.
        GradeTeste g({100, 100, 100}, OrigemGrade(origem), {true, false, true});
        Listagens ls;
        report::Report* r = ls.cria(g.grade);
        QStringList vistos;
        for (auto* e : elementosDe(r->band("ColumnHeaderBand1"), report::ElementKind::Label))
            vistos << e->text;
        QCOMPARE(vistos, titulos);
        // No gap is left where a column was skipped.
        const auto rot = elementosDe(r->band("ColumnHeaderBand1"), report::ElementKind::Label);
        // The second title starts at 1 + 100 + 10 = 111 in both cases: C2 for the older grid and
        // C1 for the "5" one, with no gap left for the hidden column.
        QVERIFY(perto(rot[1]->rect.left(), 111 * kMmPorUnidade));
    }

    void listagem_alinhamento_data() {
        QTest::addColumn<int>("origem");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("alinhTitulo");
        QTest::addColumn<int>("alinhColuna");
        QTest::addColumn<int>("esperadoRotulo");
        QTest::addColumn<int>("esperadoDado");
        // The "5" families ignore the column's own alignments, which are left here in the 5 rows,
        // and use the field type instead; the older grid copies the title and column alignments as
        // given.
        const int L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
        const int dg = int(OrigemGrade::DataGrid), dg5 = int(OrigemGrade::DataGrid5),
                  tv = int(OrigemGrade::TableView5), bv = int(OrigemGrade::BandedTableView5);
        QTest::newRow("older: title centred, column right")
            << dg << int(FieldType::String) << C << R << C << R;
        QTest::newRow("older: title right, column left") << dg << int(FieldType::Float) << R << L << R << L;
        struct T {
            const char* nome;
            FieldType tipo;
            int grade5;
            int vista;
        };
        // Per type, the alignment in a "5" data grid and in a table or banded view. Views put
        // everything on the right except booleans; the data grid puts only numbers on the right.
        for (const T& t : {T{"string", FieldType::String, L, R}, T{"smallint", FieldType::SmallInt, R, R},
                           T{"integer", FieldType::Integer, R, R}, T{"largeint", FieldType::LargeInt, R, R},
                           T{"float", FieldType::Float, R, R}, T{"currency", FieldType::Currency, R, R},
                           T{"datetime", FieldType::DateTime, L, R}, T{"memo", FieldType::Memo, L, R},
                           T{"boolean", FieldType::Boolean, L, L}}) {
            QTest::newRow(qPrintable(QString("5 data grid: ") + t.nome))
                << dg5 << int(t.tipo) << L << L << t.grade5 << t.grade5;
            QTest::newRow(qPrintable(QString("5 table view: ") + t.nome))
                << tv << int(t.tipo) << L << L << t.vista << t.vista;
            QTest::newRow(qPrintable(QString("5 banded view: ") + t.nome))
                << bv << int(t.tipo) << L << L << t.vista << t.vista;
        }
    }
    // Builds one column over a single field of the row's type and checks the horizontal alignment
    // bits of its title label and its data field.
    void listagem_alinhamento() {
        QFETCH(int, origem);
        QFETCH(int, tipo);
        QFETCH(int, alinhTitulo);
        QFETCH(int, alinhColuna);
        QFETCH(int, esperadoRotulo);
        QFETCH(int, esperadoDado);
        db::DataSet ds;
        // Only text fields are given a length (20); the other types get 0.
        ds.addField("CAMPO", FieldType(tipo), FieldType(tipo) == FieldType::String ? 20 : 0);
        ds.open();
        GradeListagem g;
        g.dataSet = &ds;
        g.origem = OrigemGrade(origem);
        ColunaListagem c;
        c.campo = "CAMPO";
        c.titulo = "Campo";
        c.largura = 120;
        c.alinhamentoTitulo = Qt::Alignment(alinhTitulo);
        c.alinhamento = Qt::Alignment(alinhColuna);
        g.colunas.push_back(c);
        Listagens ls;
        report::Report* r = ls.cria(g);
        const auto rot = elementosDe(r->band("ColumnHeaderBand1"), report::ElementKind::Label);
        const auto dad = elementosDe(r->band("DetailBand1"), report::ElementKind::Field);
        QCOMPARE(rot.size(), 1);
        QCOMPARE(dad.size(), 1);
        QCOMPARE(int(rot[0]->alignment & Qt::AlignHorizontal_Mask), esperadoRotulo);
        QCOMPARE(int(dad[0]->alignment & Qt::AlignHorizontal_Mask), esperadoDado);
    }

    // Columns as the server types them, listed from each grid family and read back from the PDF:
    // a table or banded view's listing puts text, whatever type the server gave it, on the
    // right, as it does numbers and date-times.
    void listagem_alinhamentoDoServidor_data() {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("impresso");
        QTest::addColumn<int>("origem");
        QTest::addColumn<bool>("direita");
        const int dg5 = int(OrigemGrade::DataGrid5), tv = int(OrigemGrade::TableView5),
                  bv = int(OrigemGrade::BandedTableView5);
        struct C {
            const char* nome;
            const char* coluna;
            const char* impresso;
            bool vista;  // right in a table or banded view
            bool grade5; // right in a "5" data grid
        };
        // The printed texts are the values of row 1 with no display format set, as they appear in
        // the PDF; the timestamp prints with seconds.
        for (const C& c : {C{"varchar column", "nome", "Ação Limite", true, false},
                           C{"char column", "CAST(codigo AS char(8))", "00123", true, false},
                           C{"text expression", "'Título ' || codigo", "Título 00123", true, false},
                           C{"text literal", "'Constante'", "Constante", true, false},
                           C{"numeric", "valor", "99999999999999,9999", true, true},
                           C{"bigint", "grande", "9223372036854775807", true, true},
                           C{"timestamp", "emissao", "04/11/2018 00:30:00", true, false}}) {
            QTest::addRow("table view, %s", c.nome) << c.coluna << c.impresso << tv << c.vista;
            QTest::addRow("banded view, %s", c.nome) << c.coluna << c.impresso << bv << c.vista;
            QTest::addRow("5 data grid, %s", c.nome) << c.coluna << c.impresso << dg5 << c.grade5;
        }
    }
    // The row's column is selected as CAMPO from row 1 of t_lista, so the field's type is whatever
    // the server gives that expression.
    void listagem_alinhamentoDoServidor() {
        QFETCH(QString, coluna);
        QFETCH(QString, impresso);
        QFETCH(int, origem);
        QFETCH(bool, direita);
        db::Query q(*m_db);
        q.setSQL("SELECT " + coluna + " AS CAMPO FROM public.t_lista WHERE id = 1");
        q.open();
        GradeListagem g;
        g.dataSet = &q;
        g.origem = OrigemGrade(origem);
        ColunaListagem c;
        c.campo = "CAMPO";
        c.titulo = "Campo";
        // A wide column makes a left and a right placement far apart in pdftotext's layout output.
        c.largura = 600;
        g.colunas.push_back(c);
        Listagens ls;
        report::Report* r = ls.cria(g);
        const auto dad = elementosDe(r->band("DetailBand1"), report::ElementKind::Field);
        QCOMPARE(dad.size(), 1);
        QCOMPARE(bool(dad[0]->alignment & Qt::AlignRight), direita);
        const QString pdf = tmp("alinhamento.pdf");
        report::exportPdf(*r, pdf);
        // The value's line in the PDF: on the right it starts past the middle of the 159 mm column.
        QString linha;
        for (const QString& l : textoPdf(pdf).split(u'\n'))
            if (l.contains(impresso)) linha = l;
        QVERIFY2(!linha.isEmpty(), qPrintable(textoPdf(pdf)));
        // In -layout output the value's position on its line tells where it was printed. More than
        // 40 characters before it means the right side; fewer than 10 means the left.
        const qsizetype brancos = linha.indexOf(impresso);
        QVERIFY2(direita ? brancos > 40 : brancos < 10, qPrintable(linha));
    }

    void listagem_semDataSet_data() {
        QTest::addColumn<int>("origem");
        QTest::newRow("older") << int(OrigemGrade::DataGrid);
        QTest::newRow("5 data grid") << int(OrigemGrade::DataGrid5);
        QTest::newRow("5 table view") << int(OrigemGrade::TableView5);
    }
    // With no data set the listing builds no title labels and no data fields, yet still exports a
    // PDF of at least one page; the first column's title C0 must not appear.
    void listagem_semDataSet() {
        QFETCH(int, origem);
        GradeTeste g({100, 100}, OrigemGrade(origem));
        g.grade.dataSet = nullptr;
        Listagens ls;
        report::Report* r = ls.cria(g.grade);
        QVERIFY(r->band("ColumnHeaderBand1").elements.empty());
        QVERIFY(r->band("DetailBand1").elements.empty());
        const QString pdf = tmp(QStringLiteral("vazio-%1.pdf").arg(origem));
        report::exportPdf(*r, pdf);
        QVERIFY(paginasPdf(pdf) >= 1);
        QVERIFY(!textoPdf(pdf).contains("C0"));
    }

    // The listing of the limit values, as the clerk reads it in the PDF.
    void listagem_pdfValores_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("texto");
        QTest::newRow("title") << 1 << "Listagem de Títulos";
        QTest::newRow("column title") << 1 << "Razão Social";
        QTest::newRow("text with accents") << 1 << "Ação Limite";
        QTest::newRow("18-digit amount, 4 decimals") << 1 << "99.999.999.999.999,9999";
        QTest::newRow("negative 4-decimal amount") << 1 << "-12.345.678.901.234,5678";
        QTest::newRow("largest integer") << 1 << "9223372036854775807";
        QTest::newRow("smallest integer") << 1 << "-9223372036854775808";
        QTest::newRow("18 digits") << 1 << "999999999999999999";
        QTest::newRow("-18 digits") << 1 << "-999999999999999999";
        // The DST rows hold dates and times that fall on the clock changes in America/Sao_Paulo,
        // where main runs the test.
        QTest::newRow("DST-start date") << 1 << "04/11/2018";
        QTest::newRow("DST-start hour that the clock skips") << 1 << "04/11/2018 00:30";
        QTest::newRow("hour repeated at DST end") << 1 << "17/02/2018 23:30";
        QTest::newRow("product line") << 1 << "BREXA - Sistemas Corporativos";
        QTest::newRow("issue date") << 1 << QStringLiteral("Emissão:");
        QTest::newRow("last row on the last page") << -1 << "Linha 200";
    }
    // The limit listing is built once; a page of -1 is turned into the PDF's real last page before
    // the text is extracted.
    void listagem_pdfValores() {
        QFETCH(int, pagina);
        QFETCH(QString, texto);
        const QString pdf = pdfListagem();
        const int paginas = paginasPdf(pdf);
        QVERIFY(paginas > 1);
        const QString t = textoPdf(pdf, pagina < 0 ? paginas : pagina);
        QVERIFY2(t.contains(texto), qPrintable("missing: " + texto + "\n---\n" + t.left(1500)));
    }

    // On every page of the multi-page listing: the right page number after "Página:", today's date
    // after "Emissão:", the title and the column header.
    void listagem_pdfNumeroDePagina() {
        const QString pdf = pdfListagem();
        const int paginas = paginasPdf(pdf);
        QVERIFY(paginas > 1);
        // Qt's own date format, where MM is the month, gives the day the report is expected to
        // print as its issue date.
        const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
        for (int p = 1; p <= paginas; ++p) {
            const QString t = textoPdf(pdf, p);
            // The number must be followed by a blank or the end of the text, so page 1 cannot
            // match "Página: 12".
            QVERIFY2(QRegularExpression(QStringLiteral("Página:\\s+%1(\\s|$)").arg(p)).match(t).hasMatch(),
                     qPrintable(QString("page %1:\n%2").arg(p).arg(t.right(600))));
            QVERIFY2(
                QRegularExpression("Emissão:\\s+" + QRegularExpression::escape(hoje)).match(t).hasMatch(),
                qPrintable(t.right(600)));
            QVERIFY(t.contains("Listagem de Títulos"));
            QVERIFY(t.contains("Razão Social")); // the column header on every page
        }
    }

    // The company logo: loaded once per report, left out when there is none or it fails.
    void listagem_logotipo_data() {
        // Four cases for each frame family: a real PNG, no logo, bytes that are not a picture, and
        // a logo query that fails because its column is renamed.
        QTest::addColumn<int>("familia");
        QTest::addColumn<QString>("caso");
        for (int f : {0, 1})
            for (const char* c : {"logo", "no logo", "not a picture", "failing query"})
                QTest::newRow(qPrintable(QString(f ? "5: " : "") + c)) << f << QString(c);
    }
    // In every case the report must export without an exception, without a message and without
    // reaching the error handler; only the picture and the PDF's image count differ.
    void listagem_logotipo() {
        QFETCH(int, familia);
        QFETCH(QString, caso);
        const QByteArray a = png({30, 20}, Qt::red);
        if (caso == "logo")
            m_tdb.exec("update brexa_fis.empresa set logotipo = decode('" + a.toHex() + "', 'hex')");
        else if (caso == "no logo")
            m_tdb.exec("update brexa_fis.empresa set logotipo = null");
        else if (caso == "not a picture")
            m_tdb.exec("update brexa_fis.empresa set logotipo = decode('616263', 'hex')");
        else
            m_tdb.exec("alter table brexa_fis.empresa rename column logotipo to logotipo_fora");
        auto rec = gravador();
        ScopedMessageService sms(rec);
        ErrosNoEscopo erros;
        std::unique_ptr<report::Report> r = moldura(familia);
        const QString pdf = tmp(QStringLiteral("logo-%1-%2.pdf").arg(familia).arg(caso.left(4)));
        bool ok = true;
        QString falha;
        try {
            report::exportPdf(*r, pdf);
        } catch (const std::exception& e) {
            ok = false;
            falha = QString::fromUtf8(e.what());
        }
        // The column is renamed back before any check, so a failed QVERIFY, which returns at once,
        // cannot leave the table changed for the tests that follow.
        if (caso == "failing query")
            m_tdb.exec("alter table brexa_fis.empresa rename column logotipo_fora to logotipo");
        QVERIFY2(ok, qPrintable("the report did not print: " + falha));
        QVERIFY(rec->records().isEmpty());
        QVERIFY(erros.erros.isEmpty());
        // The image's tag is expected to read 1 after an export in all four cases, whether or not
        // a picture was loaded.
        QCOMPARE(r->element("QRImage1").tag, 1);
        if (caso == "logo") {
            QCOMPARE(r->element("QRImage1").picture.size(), QSize(30, 20));
            QVERIFY(imagensPdf(pdf) >= 1);
            // Loaded once per report: a new logo in the database is not read again.
            m_tdb.exec("update brexa_fis.empresa set logotipo = decode('" + png({7, 9}, Qt::blue).toHex() +
                       "', 'hex')");
            r->run();
            QCOMPARE(r->element("QRImage1").picture.size(), QSize(30, 20));
            std::unique_ptr<report::Report> outro = moldura(familia);
            outro->run();
            QCOMPARE(outro->element("QRImage1").picture.size(), QSize(7, 9));
        } else {
            // With no logo, an invalid one or a failing query the picture stays null and the PDF
            // carries no image.
            QVERIFY(r->element("QRImage1").picture.isNull());
            QCOMPARE(imagensPdf(pdf), 0);
        }
    }

    // =========================================================================================
    // Print-parameter bases: the click guard, Enter, the print right

    void impressao_textos_data() {
        // Each row gives a button's text with its accelerator, its tooltip and whether it is
        // visible once shown. Export and send exist in the "5" form but stay hidden.
        QTest::addColumn<int>("familia");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("view") << 0 << "B_Visualiza"
                              << "&Visualiza"
                              << "Exibe o relatório no vídeo" << true;
        QTest::newRow("print") << 0 << "B_Imprime"
                               << "&Imprime"
                               << "Imprime o relatório" << true;
        QTest::newRow("exit") << 0 << "B_Sair"
                              << "&Sair"
                              << "Fecha a tela" << true;
        QTest::newRow("5: view") << 1 << "B_Visualiza"
                                 << "&Visualiza"
                                 << "Exibir o relatório em vídeo" << true;
        QTest::newRow("5: print") << 1 << "B_Imprime"
                                  << "&Imprime"
                                  << "Imprimir o relatório" << true;
        QTest::newRow("5: export") << 1 << "B_Exportar"
                                   << "E&xportar"
                                   << "Exportar" << false;
        QTest::newRow("5: send") << 1 << "B_Envia"
                                 << "&Envia"
                                 << "Enviar E-mail" << false;
        QTest::newRow("5: exit") << 1 << "B_Sair"
                                 << "&Sair"
                                 << "Fechar a janela" << true;
    }
    // Both forms are owned as QDialog by the unique_ptr. The button is chosen by name through
    // nested conditionals, and visibility is checked only after show, since an unshown widget is
    // never visible.
    void impressao_textos() {
        QFETCH(int, familia);
        QFETCH(QString, botao);
        QFETCH(QString, texto);
        QFETCH(QString, dica);
        QFETCH(bool, visivel);
        std::unique_ptr<QDialog> f;
        QToolButton* b = nullptr;
        if (familia == 0) {
            auto* p = new TF_Print_Form;
            f.reset(p);
            b = botao == "B_Visualiza" ? p->B_Visualiza : botao == "B_Imprime" ? p->B_Imprime : p->B_Sair;
        } else {
            auto* p = new TF_Print_Form5;
            f.reset(p);
            b = botao == "B_Visualiza"  ? p->B_Visualiza
                : botao == "B_Imprime"  ? p->B_Imprime
                : botao == "B_Exportar" ? p->B_Exportar
                : botao == "B_Envia"    ? p->B_Envia
                                        : p->B_Sair;
        }
        QVERIFY(b);
        QCOMPARE(f->windowTitle(), QString("Relatorio"));
        QCOMPARE(b->text(), texto);
        QCOMPARE(b->toolTip(), dica);
        f->show();
        QCOMPARE(b->isVisible(), visivel);
    }

    void impressao_guarda_data() {
        QTest::addColumn<int>("familia");
        // Each of 2 families times 2 buttons times 3 actions gives 12 rows.
        QTest::addColumn<bool>("imprime");    // false: B_Visualiza
        QTest::addColumn<QString>("durante"); // "again": same button, "other": the other button, "fails"
        for (int f : {0, 1})
            for (bool imp : {false, true})
                for (const char* d : {"again", "other", "fails"})
                    QTest::newRow(
                        qPrintable(QString("%1%2, %3").arg(f ? "5: " : "", imp ? "print" : "view", d)))
                        << f << imp << QString(d);
    }
    // guarda is a template over the print base, so the family picks the instantiation.
    void impressao_guarda() {
        QFETCH(int, familia);
        if (familia == 0)
            guarda<TF_Print_Form>();
        else
            guarda<TF_Print_Form5>();
    }

    // In the older base Enter moves on from the memo too, without adding a new line; the "5" base
    // lets the memo keep Enter as a line break.
    void impressao_enter_data() {
        QTest::addColumn<int>("familia");
        QTest::addColumn<QString>("onde");
        QTest::addColumn<QString>("foco"); // where the focus is afterwards
        QTest::addColumn<QString>("memo"); // the memo's text afterwards
        QTest::newRow("edit: next control") << 0 << "campo"
                                            << "memo"
                                            << "";
        QTest::newRow("memo: next control, no new line") << 0 << "memo"
                                                         << "campo2"
                                                         << "";
        QTest::newRow("5: edit: next control") << 1 << "campo"
                                               << "memo"
                                               << "";
        QTest::newRow("5: memo keeps Enter") << 1 << "memo"
                                             << "memo"
                                             << "\n";
    }
    // Dispatches to the template for the row's print base.
    void impressao_enter() {
        QFETCH(int, familia);
        QFETCH(QString, onde);
        QFETCH(QString, foco);
        QFETCH(QString, memo);
        if (familia == 0)
            enter<TF_Print_Form>(onde, foco, memo);
        else
            enter<TF_Print_Form5>(onde, foco, memo);
    }

    // Enter in a grid moves to the next column; from the last of the three it wraps to column 0.
    void impressao_enterNaGrade_data() {
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("esperada");
        for (int f : {0, 1}) {
            QTest::newRow(qPrintable(QString(f ? "5: " : "") + "next column")) << f << 0 << 1;
            QTest::newRow(qPrintable(QString(f ? "5: " : "") + "wraps to the first")) << f << 2 << 0;
        }
    }
    // Dispatches to the template for the row's print base.
    void impressao_enterNaGrade() {
        QFETCH(int, familia);
        QFETCH(int, coluna);
        QFETCH(int, esperada);
        if (familia == 0)
            enterNaGrade<TF_Print_Form>(coluna, esperada);
        else
            enterNaGrade<TF_Print_Form5>(coluna, esperada);
    }

    // Once shown, the older base leaves both the print and the view buttons enabled.
    void impressao_direitoDeImprimir() {
        Impressao<TF_Print_Form> t;
        QVERIFY(t.mostra());
        QVERIFY(t.B_Imprime->isEnabled());
        QVERIFY(t.B_Visualiza->isEnabled());
    }

    // =========================================================================================
    // Export: PDF, written workbook, export dialog

    void exportar_pdf_data() {
        // None means no answer is queued, since a new file raises no question.
        QTest::addColumn<bool>("existe");
        QTest::addColumn<int>("resposta"); // to the overwrite question
        QTest::addColumn<bool>("grava");
        QTest::newRow("new file: no question") << false << int(MsgDlgBtn::None) << true;
        QTest::newRow("existing, No: nothing printed, no success") << true << int(MsgDlgBtn::No) << false;
        QTest::newRow("existing, Yes: replaced") << true << int(MsgDlgBtn::Yes) << true;
    }
    // Exports a two-page report through TF_Print_Form5::exportar_pdf and checks the questions
    // asked, the success notice and the file left on disk.
    void exportar_pdf() {
        QFETCH(bool, existe);
        QFETCH(int, resposta);
        QFETCH(bool, grava);
        CincoPaginas r(2);
        // The data tag becomes the file name: "existing, No: nothing printed, no success" gives
        // "exporta-existing_No_nothing_printed_no_success.pdf", so each row has its own file.
        const QString pdf = tmp(QStringLiteral("exporta-%1.pdf")
                                    .arg(QTest::currentDataTag())
                                    .replace(' ', '_')
                                    .remove(':')
                                    .remove(','));
        // Removed first so the "new file" row truly starts without a file and asks nothing.
        QFile::remove(pdf);
        if (existe) gravaArquivo(pdf, "conteudo antigo");
        auto rec = gravador();
        // The answer is queued only for rows where the overwrite question is expected.
        if (resposta != int(MsgDlgBtn::None)) rec->answer(MsgDlgBtn(resposta));
        ScopedMessageService sms(rec);
        TF_Print_Form5 f;
        f.exportar_pdf(r.relatorio, pdf);
        QStringList textos;
        for (const auto& m : rec->records())
            textos << semCR(m.text);
        int i = 0;
        // The overwrite question comes first, as a warning offering Yes and No; i then skips it
        // for the checks that follow.
        if (existe) {
            QVERIFY(!rec->records().isEmpty());
            QCOMPARE(textos[0],
                     QString("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"));
            QCOMPARE(rec->records()[0].type, MsgDlgType::Warning);
            QVERIFY(rec->records()[0].buttons.testFlag(MsgDlgBtn::Yes));
            QVERIFY(rec->records()[0].buttons.testFlag(MsgDlgBtn::No));
            i = 1;
        }
        // A written file brings one information notice and a real two-page PDF whose page 2 holds
        // record 2.
        if (grava) {
            QCOMPARE(textos.mid(i), QStringList{"Relatório exportado com sucesso"});
            QCOMPARE(rec->records()[i].type, MsgDlgType::Information);
            QCOMPARE(paginasPdf(pdf), 2);
            QVERIFY(textoPdf(pdf, 2).contains("Folha 2 de teste"));
        } else {
            // Answering No leaves the question as the only record and the old bytes untouched.
            QCOMPARE(textos.size(), 1);
            QCOMPARE(leArquivo(pdf), QByteArray("conteudo antigo"));
        }
    }

    // A folder that does not exist makes the export throw to the caller, with no success notice
    // and no file.
    void exportar_pdfCaminhoImpossivel() {
        CincoPaginas r(1);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Print_Form5 f;
        const QString pdf = tmp("nao-existe/pasta/rel.pdf");
        bool lancou = false;
        try {
            f.exportar_pdf(r.relatorio, pdf);
        } catch (const std::exception&) {
            lancou = true;
        }
        QVERIFY(lancou); // the failure reaches the caller
        QVERIFY(!rec->texts().contains("Relatório exportado com sucesso"));
        QVERIFY(!QFile::exists(pdf));
    }

    // Exports rows 1 and 2 with their limit dates and checks the workbook cell by cell. The "view
    // the spreadsheet?" question is answered No, so the shell must not be asked to open it.
    void exportar_excel2() {
        db::Query q(*m_db);
        q.setSQL("SELECT ID, NOME, CODIGO, DATA, EMISSAO FROM public.t_lista WHERE ID IN (1, 2) ORDER BY ID");
        q.open();
        // The display label, when set, becomes the column header; the other headers are the field
        // names.
        q.fieldByName("NOME").setDisplayLabel("Razão Social");
        const QString xlsx = tmp("exporta.xlsx");
        auto rec = gravador();
        rec->answer(MsgDlgBtn::No);
        ScopedMessageService sms(rec);
        ShellNoEscopo shell;
        TF_Print_Form5 f;
        f.exportar_excel2(q, xlsx);
        QCOMPARE(rec->records().size(), 1);
        QCOMPARE(semCR(rec->records()[0].text),
                 QString("Exportação concluída! \nDeseja visualizar a planilha?"));
        QCOMPARE(rec->records()[0].caption, QString(".:: Processo Concluído ::."));
        QVERIFY(shell.shell->abertos.isEmpty());
        const Pasta p = lePasta(xlsx);
        QVERIFY(p.lida);
        QCOMPARE(p.folhas.value(0), QString("Relatório"));
        QCOMPARE(p.at("A1").texto, QString("ID"));
        QCOMPARE(p.at("B1").texto, QString("Razão Social"));
        QCOMPARE(p.at("C1").texto, QString("CODIGO"));
        QCOMPARE(p.at("D1").texto, QString("DATA"));
        QCOMPARE(p.at("E1").texto, QString("EMISSAO"));
        QCOMPARE(p.at("A2").tipo, Celula::Tipo::Numero);
        QCOMPARE(p.at("A2").numero, 1.0);
        QCOMPARE(p.at("B2").tipo, Celula::Tipo::Texto);
        QCOMPARE(p.at("B2").texto, QString("Ação Limite"));
        // Digits in a text column stay text, leading zeros and all.
        QCOMPARE(p.at("C2").tipo, Celula::Tipo::Texto);
        QCOMPARE(p.at("C2").texto, QString("00123"));
        // Dates become date cells: 2018-11-04 is serial 43408, also on the day the clock skips midnight.
        QCOMPARE(p.at("D2").tipo, Celula::Tipo::Data);
        QCOMPARE(p.at("D2").numero, 43408.0);
        QCOMPARE(p.at("E2").tipo, Celula::Tipo::Data);
        // The time is the fraction of a day: 00:30 is 30 / 1440 past the date's serial 43408.
        QVERIFY2(qAbs(p.at("E2").numero - (43408.0 + 30.0 / 1440)) < 1e-6, qPrintable(p.at("E2").texto));
        // Row 2's date, 2018-02-17, is serial 43148; its 23:30 adds (23 × 60 + 30) / 1440 = 1410 /
        // 1440 of a day.
        QCOMPARE(p.at("D3").numero, 43148.0);
        QVERIFY2(qAbs(p.at("E3").numero - (43148.0 + (23 * 60 + 30) / 1440.0)) < 1e-6,
                 qPrintable(p.at("E3").texto));
        // The header plus two data rows: row 3 is the last.
        QCOMPARE(p.ultimaLinha(), 3);
    }

    // A query with no rows still produces a workbook with its header row, and nothing below it.
    void exportar_excel2Vazio() {
        db::Query q(*m_db);
        q.setSQL("SELECT ID, NOME FROM public.t_lista WHERE 1 = 2");
        q.open();
        const QString xlsx = tmp("vazio.xlsx");
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Print_Form5 f;
        f.exportar_excel2(q, xlsx);
        const Pasta p = lePasta(xlsx);
        QVERIFY(p.lida);
        QCOMPARE(p.at("A1").texto, QString("ID"));
        QCOMPARE(p.at("B1").texto, QString("NOME"));
        QCOMPARE(p.ultimaLinha(), 1);
    }

    void exportar_excel2Abre_data() {
        QTest::addColumn<bool>("abre"); // the shell starts the spreadsheet program
        QTest::newRow("opened") << true;
        QTest::newRow("no spreadsheet program") << false;
    }
    // With Yes to the question the file is handed to the shell once. Opening and exporting both go
    // through the same path, compared canonically because the file exists.
    void exportar_excel2Abre() {
        QFETCH(bool, abre);
        db::DataSet ds;
        ds.addField("NOME", FieldType::String, 10);
        ds.open();
        const QString xlsx = tmp("abre.xlsx");
        auto rec = gravador();
        rec->answer(MsgDlgBtn::Yes);
        ScopedMessageService sms(rec);
        ShellNoEscopo shell;
        shell.shell->resposta = abre;
        TF_Print_Form5 f;
        f.exportar_excel2(ds, xlsx);
        QCOMPARE(shell.shell->abertos.size(), 1);
        QCOMPARE(QFileInfo(shell.shell->abertos[0]).canonicalFilePath(), QFileInfo(xlsx).canonicalFilePath());
        if (abre) {
            QCOMPARE(rec->records().size(), 1);
        } else {
            // When the shell cannot open it, a second message names the spreadsheet programs, with
            // a warning caption; the exported file stays.
            QCOMPARE(rec->records().size(), 2);
            QCOMPARE(
                semCR(rec->records()[1].text),
                QString(
                    "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\nVerifique se algum destes "
                    "softwares estão instalado!"));
            QCOMPARE(rec->records()[1].caption, QString(".:: Advertência ::."));
            QVERIFY(QFile::exists(xlsx));
        }
    }

    // A folder that does not exist raises nothing here: the failure reaches the clerk as a single
    // information message.
    void exportar_excel2Falha() {
        db::DataSet ds;
        ds.addField("NOME", FieldType::String, 10);
        ds.open();
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Print_Form5 f;
        f.exportar_excel2(ds, tmp("nao-existe/pasta/x.xlsx")); // does not raise
        QCOMPARE(rec->texts(), QStringList{"Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                                           "programa: Office ou OpenOffice."});
        QCOMPARE(rec->records()[0].type, MsgDlgType::Information);
    }

    // The automation variant: only the first NumeroTotalColunas columns (0: all of them).
    void exportar_excelColunas_data() {
        // The number of leading columns exported and the letter of the last one expected, e.g. 2
        // of ID, NOME, CODIGO and DATA end at B.
        QTest::addColumn<int>("colunas");
        QTest::addColumn<QString>("ultimaColuna");
        QTest::newRow("two of four") << 2 << "B";
        QTest::newRow("0: every field") << 0 << "D";
    }
    // Checks that the automation export writes exactly the requested columns: the last expected
    // one holds a header, and the next letter is empty in both rows.
    void exportar_excelColunas() {
        QFETCH(int, colunas);
        QFETCH(QString, ultimaColuna);
        db::Query q(*m_db);
        q.setSQL("SELECT ID, NOME, CODIGO, DATA FROM public.t_lista WHERE ID = 1");
        q.open();
        const QString xlsx = tmp(QStringLiteral("colunas-%1.xlsx").arg(colunas));
        auto rec = gravador();
        ScopedMessageService sms(rec);
        ShellNoEscopo shell;
        TF_Print_Form5 f;
        bool ok = true;
        try {
            f.exportar_excel(q, xlsx, colunas);
        } catch (const std::exception& e) {
            ok = false;
            QWARN(e.what());
        }
        QVERIFY2(ok, "exportar_excel raised");
        QVERIFY(rec->texts().contains("Relatório exportado com sucesso"));
        const Pasta p = lePasta(xlsx);
        QVERIFY(p.lida);
        QCOMPARE(p.at("A1").texto, QString("ID"));
        QCOMPARE(p.at(ultimaColuna + "1").tipo, Celula::Tipo::Texto);
        // The letter after the last expected column, e.g. "B" gives "C" and "D" gives "E".
        const QString depois(QChar(ultimaColuna[0].unicode() + 1));
        QCOMPARE(p.at(depois + "1").tipo, Celula::Tipo::Vazia);
        QCOMPARE(p.at(depois + "2").tipo, Celula::Tipo::Vazia);
        QCOMPARE(p.at("A2").numero, 1.0);
    }

    // Drives the export dialog through its steps. First an empty path is refused, then a file is
    // chosen through the file question, then a PDF and a workbook are saved to that path. The
    // dialog must stay open throughout and, when deleted, take the hidden print base with it.
    void exportar_dialogo() {
        CincoPaginas r(2);
        db::DataSet ds;
        ds.addField("NOME", FieldType::String, 10);
        ds.open();
        ds.append();
        ds.fieldByName("NOME").setAsString("Linha");
        ds.post();
        auto rec = gravador();
        ScopedMessageService sms(rec);
        ShellNoEscopo shell;
        auto* d = new TF_RelatorioExportar;
        // A QPointer turns null when the dialog is deleted, which the end of the test checks.
        QPointer<TF_RelatorioExportar> vivo(d);
        d->Q_Registro = &ds;
        d->ppRelatorio = &r.relatorio;
        QCOMPARE(d->windowTitle(), QString("Exportar"));
        QCOMPARE(d->B_Localiza->text(), QString("&Salvar"));
        QStringList itens;
        for (int i = 0; i < d->cxComboFormaExportar->count(); ++i)
            itens << d->cxComboFormaExportar->itemText(i);
        QCOMPARE(itens, (QStringList{"Excel", "PDF"}));
        QVERIFY(F_Print_Form5); // the hidden print base lives with the dialog
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(d->cxComboFormaExportar->currentText(), QString("Excel"));
        QVERIFY(!d->b_detalhe->isVisible());
        QVERIFY(!d->b_imprime->isVisible());

        // No path: the clerk is told and the path field gets the focus.
        d->caminho->clear();
        // Saving with an empty path only warns and moves the focus; nothing is written.
        d->B_Localiza->click();
        QCOMPARE(rec->texts(),
                 QStringList{"Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"});
        QTRY_VERIFY(d->caminho->hasFocus());
        // Cleared between steps, so each check sees only the messages of its own step.
        rec->clear();

        // The file question (xlsx by default) fills the path; PDF adds ".pdf" to the whole name.
        const QString escolhido = tmp("dialogo.xlsx");
        // The queued answer is the path the file question returns; the question's own value,
        // "xlsx", is the default extension offered.
        rec->answerSaveFile(escolhido);
        d->b_arquivo->click();
        QCOMPARE(d->caminho->text(), escolhido);
        QCOMPARE(rec->records().value(0).value, QString("xlsx"));
        rec->clear();
        // Index 1 is PDF, which appends ".pdf" to the whole chosen name: "dialogo.xlsx" becomes
        // "dialogo.xlsx.pdf".
        d->cxComboFormaExportar->setCurrentIndex(1);
        d->B_Localiza->click();
        QVERIFY(QFile::exists(escolhido + ".pdf"));
        QCOMPARE(paginasPdf(escolhido + ".pdf"), 2);
        QVERIFY(d->isVisible()); // stays open after saving
        QVERIFY(rec->texts().contains("Relatório exportado com sucesso"));
        rec->clear();

        // Excel: the path as it stands.
        rec->answer(MsgDlgBtn::No);
        // Index 0 is Excel, written to the chosen path unchanged; the queued No declines viewing
        // the spreadsheet.
        d->cxComboFormaExportar->setCurrentIndex(0);
        d->B_Localiza->click();
        const Pasta p = lePasta(escolhido);
        QVERIFY(p.lida);
        QCOMPARE(p.at("A2").texto, QString("Linha"));
        QVERIFY(d->isVisible());

        // Deleting the dialog must release F_Print_Form5 too; QTRY waits in case the release comes
        // through the event loop.
        delete d;
        QVERIFY(!vivo);
        QTRY_VERIFY(!F_Print_Form5);
    }

    // =========================================================================================
    // Report viewer

    void visualizador_componentes() {
        // Checks the viewer's fixed parts without preparing a report: zoom list, page box set-up,
        // button texts and tooltips, menu shortcuts and the viewer's dead space.
        CincoPaginas r;
        Visor p;
        QCOMPARE(p.windowTitle(), QString("Visualização"));
        QStringList zoom;
        for (int i = 0; i < p.AdrockComboBox1->count(); ++i)
            zoom << p.AdrockComboBox1->itemText(i);
        QCOMPARE(zoom, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%",
                                    "50%", "75%", "100%", "150%"}));
        QCOMPARE(p.NumEdit1->Decimals(), 0);
        QVERIFY(p.NumEdit1->ShowSeparator());
        QVERIFY(p.NumEdit1->alignment() & Qt::AlignHCenter);
        QCOMPARE(p.NumEdit1->toolTip(), QString("Ir para a página ..."));
        QCOMPARE(p.B_Sair->text(), QString("&Sair"));
        QCOMPARE(p.B_Sair->toolTip(), QString("Fechar a janela"));
        QCOMPARE(p.B_Imprime->text(), QString("&Imprime"));
        QCOMPARE(p.B_Imprime->toolTip(), QString("Imprimir o relatório"));
        QCOMPARE(p.SpeedButton3->toolTip(), QString("Primeira página"));
        QCOMPARE(p.SpeedButton4->toolTip(), QString("Página anterior"));
        QCOMPARE(p.SpeedButton5->toolTip(), QString("Próxima página"));
        QCOMPARE(p.SpeedButton6->toolTip(), QString("Última página"));
        QCOMPARE(p.Imprime1->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(p.Irparapgina1->shortcut(), QKeySequence("Ctrl+G"));
        QCOMPARE(p.Zoom1->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(p.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(p.ppViewer1->deadSpace(), 30);
    }

    // Opening must reset Executed and the zoom whatever they were. Both are set here first, with
    // signals blocked so choosing index 4 changes no zoom.
    void visualizador_abertura() {
        CincoPaginas r;
        Visor p(&r.relatorio);
        p.AdrockComboBox1->blockSignals(true);
        p.AdrockComboBox1->setCurrentIndex(4);
        p.AdrockComboBox1->blockSignals(false);
        p.Executed = true;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // After showing: Executed is cleared, the zoom is back at page width, page 1 of 5 is
        // shown, the page box reads 1 and the status label matches the viewer's status.
        QVERIFY(!p.Executed);
        QCOMPARE(p.AdrockComboBox1->currentText(), QString("Largura da Página"));
        QVERIFY(p.ppViewer1->zoomSetting() == report::Viewer::ZoomSetting::PageWidth);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 1);
        QCOMPARE(p.ppViewer1->pageCount(), 5);
        QCOMPARE(int(p.NumEdit1->Value()), 1);
        QCOMPARE(p.L_Status->text(), p.ppViewer1->status());
    }

    void visualizador_botoes_data() {
        // Buttons 3 to 6 are first, previous, next and last. Previous on page 1 and next on page 5
        // stay where they are.
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("botao"); // 3 first, 4 previous, 5 next, 6 last
        QTest::addColumn<int>("pagina");
        QTest::newRow("first") << 3 << 3 << 1;
        QTest::newRow("previous") << 3 << 4 << 2;
        QTest::newRow("next") << 3 << 5 << 4;
        QTest::newRow("last") << 2 << 6 << 5;
        QTest::newRow("previous on the first") << 1 << 4 << 1;
        QTest::newRow("next on the last") << 5 << 5 << 5;
    }
    // Starts on a given page, clicks one navigation button, and checks both the page shown and the
    // number in the page box.
    void visualizador_botoes() {
        QFETCH(int, inicio);
        QFETCH(int, botao);
        QFETCH(int, pagina);
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.ppViewer1->gotoPage(inicio);
        QToolButton* b = botao == 3   ? p.SpeedButton3
                         : botao == 4 ? p.SpeedButton4
                         : botao == 5 ? p.SpeedButton5
                                      : p.SpeedButton6;
        b->click();
        QCOMPARE(p.ppViewer1->absolutePageNo(), pagina);
        QCOMPARE(int(p.NumEdit1->Value()), pagina); // the page box follows the page shown
    }

    void visualizador_caixaDePagina_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("pagina");
        QTest::newRow("3 and Enter") << "3" << 3;
        // Typing a page past the end leaves the viewer on its last page.
        QTest::newRow("7 of 5: the engine shows its last") << "7" << 5;
    }
    // Replaces the box's text with the typed page and presses Return; the viewer moves there and
    // the box keeps the focus for the next entry.
    void visualizador_caixaDePagina() {
        QFETCH(QString, digitado);
        QFETCH(int, pagina);
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.NumEdit1->setFocus();
        QTRY_VERIFY(p.NumEdit1->hasFocus());
        p.NumEdit1->selectAll();
        QTest::keyClicks(p.NumEdit1, digitado);
        QTest::keyClick(p.NumEdit1, Qt::Key_Return);
        QCOMPARE(p.ppViewer1->absolutePageNo(), pagina);
        QVERIFY(p.NumEdit1->hasFocus()); // the box keeps the focus
    }

    // Leaving the box without Return also takes the viewer to the typed page.
    void visualizador_saidaDaCaixa() {
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.NumEdit1->setFocus();
        QTRY_VERIFY(p.NumEdit1->hasFocus());
        p.NumEdit1->selectAll();
        QTest::keyClicks(p.NumEdit1, "4");
        p.AdrockComboBox1->setFocus();
        QTRY_VERIFY(!p.NumEdit1->hasFocus());
        QCOMPARE(p.ppViewer1->absolutePageNo(), 4);
    }

    // Entering the page box runs the report once more, only the first time of a showing.
    void visualizador_caixaExecutaUmaVez() {
        // Showing runs the report at least once, so antes is at least 1. Entering the box adds
        // exactly one run and sets Executed. Leaving and entering again adds none.
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        const int antes = r.execucoes;
        QVERIFY(antes >= 1);
        p.NumEdit1->setFocus();
        QTRY_VERIFY(p.NumEdit1->hasFocus());
        QCOMPARE(r.execucoes, antes + 1);
        QVERIFY(p.Executed);
        p.AdrockComboBox1->setFocus();
        QTRY_VERIFY(!p.NumEdit1->hasFocus());
        p.NumEdit1->setFocus();
        QTRY_VERIFY(p.NumEdit1->hasFocus());
        QCOMPARE(r.execucoes, antes + 1);
    }

    void visualizador_teclas_data() {
        QTest::addColumn<int>("pagina");
        // The scroll position before the key: top, bottom or middle of the vertical range.
        QTest::addColumn<QString>("posicao"); // top, bottom, middle
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("paginaEsperada");
        QTest::addColumn<QString>(
            "esperada"); // top, bottom, middle, middle+10, middle-10, middle+1, middle-1, *
        const int C = Qt::ControlModifier, S = Qt::ShiftModifier;
        // PageUp at the top of a page and PageDown at its bottom cross to the neighbouring page;
        // inside a page they scroll ten single steps.
        QTest::newRow("PageUp at the top of page 3: bottom of page 2")
            << 3 << "top" << int(Qt::Key_PageUp) << 0 << 2 << "bottom";
        QTest::newRow("PageUp inside the page")
            << 3 << "middle" << int(Qt::Key_PageUp) << 0 << 3 << "middle-10";
        QTest::newRow("PageDown at the bottom of page 2: top of page 3")
            << 2 << "bottom" << int(Qt::Key_PageDown) << 0 << 3 << "top";
        QTest::newRow("PageDown inside the page")
            << 2 << "middle" << int(Qt::Key_PageDown) << 0 << 2 << "middle+10";
        QTest::newRow("Ctrl+End: last page") << 2 << "middle" << int(Qt::Key_End) << C << 5 << "*";
        // With Shift added, Ctrl+End stays on the page and only scrolls to the bottom.
        QTest::newRow("Ctrl+Shift+End: only the scroll moves")
            << 2 << "middle" << int(Qt::Key_End) << (C | S) << 2 << "bottom";
        QTest::newRow("End: bottom of the page") << 2 << "middle" << int(Qt::Key_End) << 0 << 2 << "bottom";
        QTest::newRow("Ctrl+Home: first page") << 4 << "middle" << int(Qt::Key_Home) << C << 1 << "*";
        QTest::newRow("Shift+Home: top of the page") << 4 << "middle" << int(Qt::Key_Home) << S << 4 << "top";
        QTest::newRow("Home: top of the page") << 4 << "middle" << int(Qt::Key_Home) << 0 << 4 << "top";
        QTest::newRow("Down: one increment") << 2 << "middle" << int(Qt::Key_Down) << 0 << 2 << "middle+1";
        QTest::newRow("Up: one increment") << 2 << "middle" << int(Qt::Key_Up) << 0 << 2 << "middle-1";
        QTest::newRow("other key: nothing") << 2 << "middle" << int(Qt::Key_F5) << 0 << 2 << "middle";
    }
    // Keys go to the page box, which passes navigation keys to the viewer. The expected positions
    // are clamped to the scroll range as QScrollBar clamps, e.g. maximum 1000 and step 20 give a
    // middle of 500 and a PageDown result of 700.
    void visualizador_teclas() {
        QFETCH(int, pagina);
        QFETCH(QString, posicao);
        QFETCH(int, tecla);
        QFETCH(int, mods);
        QFETCH(int, paginaEsperada);
        QFETCH(QString, esperada);
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.NumEdit1->setFocus();
        QTRY_VERIFY(p.NumEdit1->hasFocus());
        QScrollBar* vb = p.ppViewer1->verticalScrollBar();
        p.ppViewer1->gotoPage(pagina);
        // Without room for at least four steps the scrolling cases could not tell their positions
        // apart.
        QVERIFY2(vb->maximum() > 4 * vb->singleStep(), "the page must be taller than the viewer");
        const int meio = vb->maximum() / 2;
        vb->setValue(posicao == "top" ? 0 : posicao == "bottom" ? vb->maximum() : meio);
        QTest::keyClick(p.NumEdit1, Qt::Key(tecla), Qt::KeyboardModifiers(mods));
        QCOMPARE(p.ppViewer1->absolutePageNo(), paginaEsperada);
        const int passo = vb->singleStep();
        const QMap<QString, int> posicoes{{"top", 0},
                                          {"bottom", vb->maximum()},
                                          {"middle", meio},
                                          {"middle+10", qMin(vb->maximum(), meio + 10 * passo)},
                                          {"middle-10", qMax(0, meio - 10 * passo)},
                                          {"middle+1", qMin(vb->maximum(), meio + passo)},
                                          {"middle-1", qMax(0, meio - passo)}};
        if (esperada != "*") QCOMPARE(vb->value(), posicoes.value(esperada));
    }

    void visualizador_teclasHorizontais_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("sinal");
        QTest::newRow("Right") << int(Qt::Key_Right) << 1;
        QTest::newRow("Left") << int(Qt::Key_Left) << -1;
    }
    // At 150% the page is wider than the viewer, so Right and Left scroll by one horizontal single
    // step from the middle.
    void visualizador_teclasHorizontais() {
        QFETCH(int, tecla);
        QFETCH(int, sinal);
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        // The change handler is called directly after setting the index, so the zoom is applied
        // before the horizontal range is read.
        p.AdrockComboBox1->setCurrentIndex(8); // 150%
        p.AdrockComboBox1Change();
        QScrollBar* hb = p.ppViewer1->horizontalScrollBar();
        QVERIFY(hb->maximum() > 4 * hb->singleStep());
        const int meio = hb->maximum() / 2;
        hb->setValue(meio);
        QTest::keyClick(p.NumEdit1, Qt::Key(tecla));
        QCOMPARE(hb->value(), meio + sinal * hb->singleStep());
    }

    void visualizador_zoom_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("modo");
        // Only meaningful for the Percentage setting; 0 skips the percentage check.
        QTest::addColumn<int>("percentual"); // for the percentage setting
        using Z = report::Viewer::ZoomSetting;
        QTest::newRow("page width") << 0 << int(Z::PageWidth) << 0;
        QTest::newRow("whole page") << 1 << int(Z::WholePage) << 0;
        QTest::newRow("normal size") << 2 << int(Z::Percentage) << 100;
        QTest::newRow("10%") << 3 << int(Z::Percentage) << 10;
        QTest::newRow("25%") << 4 << int(Z::Percentage) << 25;
        QTest::newRow("50%") << 5 << int(Z::Percentage) << 50;
        QTest::newRow("75%") << 6 << int(Z::Percentage) << 75;
        QTest::newRow("100%") << 7 << int(Z::Percentage) << 100;
        QTest::newRow("150%") << 8 << int(Z::Percentage) << 150;
    }
    // Each combo item must set the matching zoom mode and, for percentages, the value; afterwards
    // the page box takes the focus.
    void visualizador_zoom() {
        QFETCH(int, item);
        QFETCH(int, modo);
        QFETCH(int, percentual);
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.AdrockComboBox1->setFocus();
        // Start from another setting, so the change is seen.
        p.ppViewer1->setZoomSetting(item == 1 ? report::Viewer::ZoomSetting::PageWidth
                                              : report::Viewer::ZoomSetting::WholePage);
        // The viewer was first set to a different mode, so a handler that did nothing would fail
        // the comparison.
        p.AdrockComboBox1->setCurrentIndex(item);
        p.AdrockComboBox1Change();
        QCOMPARE(int(p.ppViewer1->zoomSetting()), modo);
        if (percentual) QCOMPARE(p.ppViewer1->zoomPercentage(), percentual);
        QTRY_VERIFY(p.NumEdit1->hasFocus()); // then the page box takes the focus
    }

    // The zoom menu item focuses the zoom list, "go to page" focuses the page box, and the exit
    // item hides the viewer.
    void visualizador_menu() {
        CincoPaginas r;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.Zoom1->trigger();
        QTRY_VERIFY(p.AdrockComboBox1->hasFocus());
        p.Irparapgina1->trigger();
        QTRY_VERIFY(p.NumEdit1->hasFocus());
        p.Sair1->trigger();
        QTRY_VERIFY(!p.isVisible());
    }

    void visualizador_imprime_data() {
        QTest::addColumn<QString>("como"); // button, menu
        QTest::addColumn<bool>("aceita");
        QTest::newRow("button, printed to a PDF file") << "button" << true;
        QTest::newRow("menu Ctrl+P, printed to a PDF file") << "menu" << true;
        QTest::newRow("button, question cancelled") << "button" << false;
    }
    void visualizador_imprime() {
        QFETCH(QString, como);
        QFETCH(bool, aceita);
        CincoPaginas r;
        DialogoNoEscopo dlg;
        const QString pdf = tmp(QStringLiteral("impresso-%1-%2.pdf").arg(como).arg(aceita));
        // Removed first so the cancelled row can show that no file was written.
        QFile::remove(pdf);
        dlg.dialogo->aceita = aceita;
        dlg.dialogo->escolha.pdfFile = pdf;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        if (como == "button")
            p.B_Imprime->click();
        else
            p.Imprime1->trigger();
        QCOMPARE(dlg.dialogo->vezes, 1);
        QCOMPARE(dlg.dialogo->paginas, 5);
        if (aceita) {
            QCOMPARE(paginasPdf(pdf), 5);
            QVERIFY(textoPdf(pdf, 3).contains("Folha 3 de teste"));
        } else {
            QVERIFY(!QFile::exists(pdf));
        }
        QVERIFY(p.isVisible());
    }

    // A printer name that does not exist must produce exactly one notice, whether as a message or
    // through the error handler.
    void visualizador_impressoraAusente() {
        CincoPaginas r;
        DialogoNoEscopo dlg;
        dlg.dialogo->escolha.printer = QStringLiteral("impressora-que-nao-existe");
        auto rec = gravador();
        ScopedMessageService sms(rec);
        ErrosNoEscopo erros;
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.B_Imprime->click();
        // The clerk is told, in one message or through the error form.
        QCOMPARE(rec->records().size() + erros.erros.size(), 1);
    }

    // The print base's Preview: the viewer is created, shown modally and released.
    void visualizador_preview() {
        // Preview runs the viewer modally, so the checks run from a zero-delay timer inside its
        // event loop. That timer reads the viewer's state and then clicks its exit button.
        CincoPaginas r;
        TF_Print_Form5 f;
        bool viu = false;
        int paginas = 0;
        // With f as context the callback is dropped if f is destroyed before the timer fires.
        QTimer::singleShot(0, &f, [&] {
            if (F_Preview) {
                viu = F_Preview->isVisible();
                paginas = F_Preview->ppViewer1->pageCount();
                F_Preview->B_Sair->click();
            }
        });
        // After 8 seconds any modal widget still open is closed, so a viewer that never closes
        // ends Preview instead of blocking the run.
        QTimer::singleShot(8000, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        f.Preview(nullptr, r.relatorio);
        QVERIFY(viu);
        QCOMPARE(paginas, 5);
        // After Preview returns the global viewer pointer must be cleared; QTRY allows for a
        // release through the event loop.
        QTRY_VERIFY(!F_Preview);
    }

    // A report that throws in beforePrint: Preview must pass the error on and still release the
    // viewer.
    void visualizador_previewFalha() {
        CincoPaginas r;
        r.relatorio.beforePrint = [](report::Report&) {
            throw report::ReportError("falha ao montar o relatório");
        };
        TF_Print_Form5 f;
        QTimer::singleShot(8000, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        bool lancou = false;
        try {
            f.Preview(nullptr, r.relatorio);
        } catch (const std::exception&) {
            lancou = true;
        }
        QVERIFY(lancou);         // the engine's error reaches the caller
        QTRY_VERIFY(!F_Preview); // and the viewer is released all the same
    }

    // =========================================================================================
    // Notification sender: the rows of the queue

    void notificacao_linhaCompleta() {
        // Creation time comes from the fixed clock row, which falls in the hour that the clock
        // skips in this time zone.
        limpaNotificacoes();
        m_tdb.exec("insert into brexa.relogio_servidor (fixo) values ('2018-11-04 00:30:00')");
        // 4096 repetitions of all 256 byte values make 1 048 576 bytes, checked back by MD5 so
        // that no byte is altered or lost on the way into the database.
        QByteArray binario;
        for (int i = 0; i < 4096; ++i)
            for (int b = 0; b < 256; ++b)
                binario.append(char(b));
        gravaArquivo(tmp("boleto.pdf"), binario);
        gravaArquivo(tmp("dados.xml"), QStringLiteral("<x>ação</x>").toUtf8());
        gravaArquivo(tmp("outro.txt"), "de outra entidade");
        // An 18-digit key given as text, two recipients and tags in mixed case. Company 99999 is
        // stored as given even though initTestCase created only company 1.
        auto n = notificacao(QStringLiteral("123456789012345678"));
        n->destinatario = QStringLiteral("fin@cliente.com.br;com@cliente.com.br");
        n->assunto = QStringLiteral("Boleto de <Cliente>");
        n->mensagem = QStringLiteral("Prezado <CLIENTE>,\nSeguem: <lista_anexo>.");
        n->codigoEmpresa = 99999;
        // Adding "<LISTA_ANEXO>" as a TTag here returns false. The message's "<lista_anexo>" is
        // still replaced by the attachment names in the stored row.
        QVERIFY(!n->Entidade->adicionarTag(
            std::make_shared<TTag>(TTag{QStringLiteral("<LISTA_ANEXO>"), QString()})));
        n->Entidade->adicionarTag(QStringLiteral("<cliente>"), QStringLiteral("Cliente Dez"));
        // Each attachment gets its formatted size and an owner: 0 and a null QVariant keep the
        // file for this notification's entity 10, while 20 is another entity's and is not stored.
        auto anexo = [&](const QString& nome, const QVariant& entidade) {
            n->ListaAnexos.add(
                nome, std::make_shared<TAnexo>(TAnexo{
                          nome, tmp(nome), TF_Notify::getTamanhoArquivoFormatado(tmp(nome)), entidade}));
        };
        anexo("boleto.pdf", 0);
        anexo("dados.xml", QVariant());
        anexo("outro.txt", 20);
        ListaNotificacoes lista;
        lista.add("123456789012345678", n);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Notify f;
        // Success is returned with no message to the clerk; the database must then hold one
        // notification and its two attachments.
        QVERIFY(f.notificar(lista));
        QVERIFY(rec->records().isEmpty());
        QCOMPARE(valor("select count(*) from brexa.notificacao"), QString("1"));
        const QString id = valor("select id_notificacao from brexa.notificacao");
        // The notification's id is the sequence's last value, so the row takes its id from
        // sq_notificacao.
        QCOMPARE(id, valor("select last_value from brexa.sq_notificacao"));
        // The whole stored row as one text. The tags are replaced in subject and message, the
        // attachment list reads "boleto.pdf; dados.xml", and the type is E with sent 0.
        const QString linha = valor(
            "select concat_ws('|', id_processo_notificacao, to_char(data_criacao, 'YYYY-MM-DD HH24:MI:SS'),"
            " lower(usuario_criacao), tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, "
            "chave,"
            " codigo_empresa) from brexa.notificacao");
        QCOMPARE(linha,
                 QString("1|2018-11-04 00:30:00|operador|E|cobranca@frigorifico.com.br|"
                         "fin@cliente.com.br;com@cliente.com.br|Boleto de Cliente Dez|"
                         "Prezado Cliente Dez,\nSeguem: boleto.pdf; dados.xml.|0|BREXA_FIN.TITULO_RECEBER|"
                         "123456789012345678|99999"));
        // The creating user is stored without surrounding blanks.
        QCOMPARE(valor("select usuario_criacao from brexa.notificacao").trimmed(),
                 valor("select usuario_criacao from brexa.notificacao"));
        QCOMPARE(
            valor("select string_agg(nome_arquivo, ',' order by nome_arquivo) from brexa.notificacao_anexo"),
            QString("boleto.pdf,dados.xml"));
        QCOMPARE(valor("select count(*) from brexa.notificacao_anexo where id_notificacao = " + id),
                 QString("2"));
        // The stored attachment bytes hash the same as the file on disk; md5Arquivo and the
        // server's md5 are both lowercase hex.
        QCOMPARE(valor("select md5(anexo) from brexa.notificacao_anexo where nome_arquivo = 'boleto.pdf'")
                     .toLatin1(),
                 md5Arquivo(tmp("boleto.pdf")));
        QCOMPARE(valor("select md5(anexo) from brexa.notificacao_anexo where nome_arquivo = 'dados.xml'")
                     .toLatin1(),
                 md5Arquivo(tmp("dados.xml")));
        // Attachment ids come from sq_notificacao_anexo, the same way the notification's id comes
        // from its sequence.
        QCOMPARE(valor("select max(id_notificacao_anexo) from brexa.notificacao_anexo"),
                 valor("select last_value from brexa.sq_notificacao_anexo"));
        limpaNotificacoes();
    }

    void notificacao_limites_data() {
        QTest::addColumn<QVariant>("idProcesso");
        QTest::addColumn<QVariant>("chave");
        QTest::addColumn<QVariant>("empresa");
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QString>(
            "esperado"); // id_processo|chave|codigo_empresa|remetente (NULL shown as <null>)
        QTest::newRow("plain") << QVariant(1) << QVariant(123) << QVariant(1) << "cobranca@frigorifico.com.br"
                               << "1|123|1|cobranca@frigorifico.com.br";
        // Process 999999999999999999 exists in initTestCase's data with the "limite" sender.
        QTest::newRow("18-digit process, 18-digit text key, largest company")
            << QVariant(qlonglong(999999999999999999LL)) << QVariant(QString("999999999999999999"))
            << QVariant(99999) << "limite@frigorifico.com.br"
            << "999999999999999999|999999999999999999|99999|limite@frigorifico.com.br";
        QTest::newRow("largest integer as key") << QVariant(2) << QVariant(qlonglong(9223372036854775807LL))
                                                << QVariant(1) << "compras@frigorifico.com.br"
                                                << "2|9223372036854775807|1|compras@frigorifico.com.br";
        QTest::newRow("18-digit numeric key") << QVariant(1) << QVariant(qlonglong(123456789012345678LL))
                                              << QVariant(1) << "a@frigorifico.com.br"
                                              << "1|123456789012345678|1|a@frigorifico.com.br";
        // An empty sender text is stored as NULL, not as an empty string.
        QTest::newRow("empty sender text is NULL") << QVariant(1) << QVariant("7") << QVariant(1) << ""
                                                   << "1|7|1|<null>";
    }
    // Writes one notification with the row's process, key, company and sender, and reads the four
    // columns back from the database.
    void notificacao_limites() {
        QFETCH(QVariant, idProcesso);
        QFETCH(QVariant, chave);
        QFETCH(QVariant, empresa);
        QFETCH(QString, remetente);
        QFETCH(QString, esperado);
        limpaNotificacoes();
        auto n = notificacao(chave);
        n->remetente = remetente;
        n->codigoEmpresa = empresa;
        n->idProcesso = idProcesso;
        ListaNotificacoes lista;
        lista.add(chave.toString(), n);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Notify f;
        QVERIFY(f.notificar(lista));
        QCOMPARE(valor("select concat_ws('|', id_processo_notificacao, chave, codigo_empresa,"
                       " coalesce(remetente, '<null>')) from brexa.notificacao"),
                 esperado);
        limpaNotificacoes();
    }

    void notificacao_etiquetas_data() {
        QTest::addColumn<QStringList>("tags"); // variable, value, variable, value, ...
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("any case") << QStringList{"<NOME>", "Ana"} << "Olá <nome>, <Nome>!"
                                  << "Olá Ana, Ana!";
        // Tags are applied in the order they were added. "<A>" becomes "x<B>-<B>" first, and then
        // "<B>" turns every "<B>" into "y", giving "xy-y".
        QTest::newRow("in order: a value holding a later tag is replaced again")
            << QStringList{"<A>", "x<B>", "<B>", "y"} << "<A>-<B>"
            << "xy-y";
        // In reverse order "<B>" is looked for before "<A>" puts one in, so the inserted "<B>"
        // stays.
        QTest::newRow("an earlier tag is not seen again") << QStringList{"<B>", "y", "<A>", "x<B>"} << "<A>"
                                                          << "x<B>";
        QTest::newRow("no tags: unchanged") << QStringList{} << "Texto <X>"
                                            << "Texto <X>";
        // The value is inserted literally: "$1", "\1" and "&" are not treated as references to
        // matched text.
        QTest::newRow("value taken literally") << QStringList{"<V>", "R$ 1.234,56 $1 \\1 &"} << "Valor: <V>"
                                               << "Valor: R$ 1.234,56 $1 \\1 &";
        // The tag is matched as plain text: only "(X).*" is replaced, while the "(X)" without ".*"
        // is left.
        QTest::newRow("tag text taken literally") << QStringList{"(X).*", "1"} << "a(X).*b(X)"
                                                  << "a1b(X)";
        // After the first "<T>" has replaced every occurrence, the second finds nothing to
        // replace.
        QTest::newRow("repeated tag: the first wins") << QStringList{"<T>", "um", "<T>", "dois"} << "<T>"
                                                      << "um";
    }
    // Adds the tags pair by pair to an entity and applies its tag list to the message; a trailing
    // variable without a value is skipped by the i + 1 bound.
    void notificacao_etiquetas() {
        QFETCH(QStringList, tags);
        QFETCH(QString, mensagem);
        QFETCH(QString, esperada);
        TEntidade e;
        for (int i = 0; i + 1 < tags.size(); i += 2)
            e.adicionarTag(tags[i], tags[i + 1]);
        QCOMPARE(TF_Notify::SubstituiVariavelMensagem(e.ListaTags, mensagem), esperada);
    }

    // An attachment of another entity, and a notification without the list tag.
    void notificacao_anexosPorEntidade_data() {
        QTest::addColumn<bool>("comEtiqueta");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("with <LISTA_ANEXO>") << true << "Anexos: mine.pdf; todos.pdf";
        QTest::newRow("without the tag: text unchanged, files written") << false << "Anexos: <LISTA_ANEXO>";
    }
    // Entity 10 with three files: its own, one owned by 0 and one of entity 20. The first two are
    // stored. With the list tag the message names them; without it the text keeps "<LISTA_ANEXO>"
    // while the files are still written.
    void notificacao_anexosPorEntidade() {
        QFETCH(bool, comEtiqueta);
        QFETCH(QString, mensagem);
        limpaNotificacoes();
        for (const char* nome : {"mine.pdf", "todos.pdf", "alheio.pdf"})
            gravaArquivo(tmp(nome), nome);
        auto n = notificacao(10);
        n->mensagem = QStringLiteral("Anexos: <LISTA_ANEXO>");
        if (comEtiqueta) n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
        for (auto [nome, ent] :
             {std::pair{"mine.pdf", 10}, std::pair{"todos.pdf", 0}, std::pair{"alheio.pdf", 20}})
            n->ListaAnexos.add(nome, std::make_shared<TAnexo>(TAnexo{nome, tmp(nome), QString(), ent}));
        ListaNotificacoes lista;
        lista.add("10", n);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Notify f;
        QVERIFY(f.notificar(lista));
        QCOMPARE(valor("select mensagem from brexa.notificacao"), mensagem);
        QCOMPARE(
            valor("select string_agg(nome_arquivo, ',' order by nome_arquivo) from brexa.notificacao_anexo"),
            QString("mine.pdf,todos.pdf"));
        limpaNotificacoes();
    }

    // A failure leaves none of that notification's rows; the next notification is still written.
    void notificacao_falhas_data() {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("mensagem");
        // A 304-character file name is refused by the database only when the second attachment is
        // inserted, after the notification row and the first attachment.
        QTest::newRow("second attachment refused by the database")
            << "name"
            << "Erro ao gerar Anexo Notificação. Erro: ";
        QTest::newRow("second attachment's file cannot be read") << "file"
                                                                 << "Erro ao gerar Notificação. Erro: ";
        // Process 424242 does not exist, so the notification row itself is refused.
        QTest::newRow("notification refused by the database") << "row"
                                                              << "Erro ao gerar Notificação. Erro: ";
    }
    // The bad notification comes first and the good one second. After one error message nothing of
    // the first may remain, while the second is stored with its single attachment.
    void notificacao_falhas() {
        QFETCH(QString, falha);
        QFETCH(QString, mensagem);
        limpaNotificacoes();
        gravaArquivo(tmp("primeiro.pdf"), "primeiro");
        // 300 characters plus ".pdf".
        const QString nomeLongo = QString(300, u'x') + ".pdf";
        auto nova = [&](const QString& chave) {
            auto n = notificacao(chave);
            n->ListaAnexos.add("primeiro.pdf", std::make_shared<TAnexo>(TAnexo{
                                                   "primeiro.pdf", tmp("primeiro.pdf"), QString(), 0}));
            return n;
        };
        auto ruim = nova("1");
        if (falha == "name")
            ruim->ListaAnexos.add(
                nomeLongo, std::make_shared<TAnexo>(TAnexo{nomeLongo, tmp("primeiro.pdf"), QString(), 0}));
        else if (falha == "file")
            ruim->ListaAnexos.add("sumiu.pdf", std::make_shared<TAnexo>(TAnexo{
                                                   "sumiu.pdf", tmp("nao-existe/sumiu.pdf"), QString(), 0}));
        else
            ruim->idProcesso = 424242; // no such process
        auto boa = nova("2");
        ListaNotificacoes lista;
        lista.add("1", ruim);
        lista.add("2", boa);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Notify f;
        f.notificar(lista);
        QCOMPARE(rec->records().size(), 1);
        QVERIFY2(rec->records()[0].text.startsWith(mensagem), qPrintable(rec->records()[0].text));
        QCOMPARE(rec->records()[0].type, MsgDlgType::Error);
        QCOMPARE(valor("select count(*) from brexa.notificacao where chave = '1'"), QString("0"));
        // A left join also counts attachments whose notification row is missing, since their chave
        // is null and so distinct from '2'.
        QCOMPARE(valor("select count(*) from brexa.notificacao_anexo a left join brexa.notificacao n"
                       " using (id_notificacao) where n.chave is distinct from '2'"),
                 QString("0"));
        QCOMPARE(valor("select count(*) from brexa.notificacao where chave = '2'"), QString("1"));
        QCOMPARE(valor("select count(*) from brexa.notificacao_anexo a join brexa.notificacao n"
                       " using (id_notificacao) where n.chave = '2'"),
                 QString("1"));
        // The last one failing makes the result false.
        limpaNotificacoes();
        // Alone in the list, the failing notification makes notificar return false and leaves both
        // tables empty.
        ListaNotificacoes soRuim;
        soRuim.add("1", ruim);
        QVERIFY(!f.notificar(soRuim));
        QCOMPARE(valor("select count(*) from brexa.notificacao"), QString("0"));
        QCOMPARE(valor("select count(*) from brexa.notificacao_anexo"), QString("0"));
        limpaNotificacoes();
    }

    // An empty list returns false without any message and writes nothing.
    void notificacao_listaVazia() {
        limpaNotificacoes();
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Notify f;
        QVERIFY(!f.notificar(ListaNotificacoes{}));
        QVERIFY(rec->records().isEmpty());
        QCOMPARE(valor("select count(*) from brexa.notificacao"), QString("0"));
    }

    // Inside the caller's transaction nothing of the caller's is committed; outside one the rows
    // are committed for the outside sender at once.
    void notificacao_transacao_data() {
        QTest::addColumn<bool>("dentro");
        QTest::newRow("inside the caller's transaction") << true;
        QTest::newRow("outside a transaction") << false;
    }
    // Inside the caller's transaction, the caller's entity 77 is not committed by notificar; m_tdb
    // sees no such row, while m_conn already sees the attachment, and the rollback leaves 77
    // absent. Outside a transaction, the notification and attachment are visible through m_tdb at
    // once.
    void notificacao_transacao() {
        QFETCH(bool, dentro);
        limpaNotificacoes();
        // Removes any entity 77 left by an earlier run, so the counts start from zero.
        m_tdb.exec("delete from brexa_ven.entidade where id_entidade = 77");
        gravaArquivo(tmp("t.pdf"), "t");
        auto n = notificacao(10);
        n->ListaAnexos.add("t.pdf", std::make_shared<TAnexo>(TAnexo{"t.pdf", tmp("t.pdf"), QString(), 0}));
        ListaNotificacoes lista;
        lista.add("10", n);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Notify f;
        if (dentro) {
            m_db->startTransaction();
            m_db->execute("insert into brexa_ven.entidade (id_entidade, nome) values (77, 'Do chamador')");
        }
        QVERIFY(f.notificar(lista));
        if (dentro) {
            QVERIFY(m_db->inTransaction()); // the caller's transaction is still open
            QCOMPARE(valor("select count(*) from brexa_ven.entidade where id_entidade = 77"), QString("0"));
            QCOMPARE(queryValue(m_conn, "select count(*) from brexa.notificacao_anexo"), QString("1"));
            m_db->rollback();
            QCOMPARE(valor("select count(*) from brexa_ven.entidade where id_entidade = 77"), QString("0"));
        } else {
            QVERIFY(!m_db->inTransaction());
            QCOMPARE(valor("select count(*) from brexa.notificacao"), QString("1"));
            QCOMPARE(valor("select count(*) from brexa.notificacao_anexo"), QString("1"));
        }
        limpaNotificacoes();
    }

    void notificacao_tamanho_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("texto");
        // A size moves to the next unit only above 1024 of the current one: 1024 stays "1024
        // bytes", 1025 gives "1 Kb" and 1536 gives "1,5 Kb".
        QTest::newRow("1 536 bytes") << qint64(1536) << "1,5 Kb";
        QTest::newRow("exactly 1 024") << qint64(1024) << "1024 bytes";
        QTest::newRow("1 byte") << qint64(1) << "1 bytes";
        QTest::newRow("1 025") << qint64(1025) << "1 Kb";
        QTest::newRow("exactly 1 MiB") << qint64(1048576) << "1024 Kb";
        QTest::newRow("1 MiB + 1") << qint64(1048577) << "1 Mb";
        // 1 500 000 / 1 048 576 = 1.4305…, shown with two decimals and a comma: "1,43 Mb".
        QTest::newRow("1 500 000") << qint64(1500000) << "1,43 Mb";
        QTest::newRow("exactly 1 GiB") << qint64(1073741824) << "1024 Mb";
        QTest::newRow("3 GiB") << qint64(3221225472LL) << "3 Gb";
        QTest::newRow("5,5 GiB") << qint64(5905580032LL) << "5,5 Gb";
        // A negative size is shown as it is, in bytes.
        QTest::newRow("not found") << qint64(-1) << "-1 bytes";
    }
    void notificacao_tamanho() {
        QFETCH(qint64, bytes);
        QFETCH(QString, texto);
        QCOMPARE(TF_Notify::FormataTamanhoArquivo(bytes), texto);
    }

    // Checks the size helpers on real files: a 1536-byte file, a missing file that gives -1, and a
    // 3 GiB file, beyond the 32-bit range.
    void notificacao_tamanhoDeArquivo() {
        gravaArquivo(tmp("mil.bin"), QByteArray(1536, 'a'));
        QCOMPARE(TF_Notify::getTamanhoArquivoFormatado(tmp("mil.bin")), QString("1,5 Kb"));
        QCOMPARE(TF_Notify::getTamanhoArquivoFormatado(tmp("nao-existe.bin")), QString("-1 bytes"));
        QCOMPARE(TF_Notify::TamanhoArquivoBytes(tmp("nao-existe.bin")), qint64(-1));
        QFile grande(tmp("grande.bin"));
        QVERIFY(grande.open(QIODevice::WriteOnly));
        // resize extends the file without writing its bytes; it is removed at the end of the test.
        QVERIFY(grande.resize(3221225472LL)); // sparse: the size is what matters
        grande.close();
        QCOMPARE(TF_Notify::TamanhoArquivoBytes(tmp("grande.bin")), qint64(3221225472LL));
        QCOMPARE(TF_Notify::getTamanhoArquivoFormatado(tmp("grande.bin")), QString("3 Gb"));
        QFile::remove(tmp("grande.bin"));
    }

    void notificacao_email_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valido");
        QTest::newRow("plain") << "a@b.com.br" << true;
        // Eight characters is the shortest length accepted; the seven-character address is
        // refused.
        QTest::newRow("eight characters") << "ab@cd.eu" << true;
        QTest::newRow("seven characters") << "a@bc.eu" << false;
        QTest::newRow("no dot") << "abcd@efghij" << false;
        QTest::newRow("two @") << "a@@b.com.br" << false;
        QTest::newRow("no @") << "abcdef.com.br" << false;
        QTest::newRow("starts with a dot") << ".a@b.com.br" << false;
        QTest::newRow("ends with a dot") << "a@b.com.br." << false;
        QTest::newRow("starts with @") << "@ab.com.br" << false;
        QTest::newRow("dot before @") << "abc.@b.com.br" << false;
        QTest::newRow("dot after @") << "abc@.b.com.br" << false;
        // Letters outside plain ASCII and symbols such as "/", ";" and "º" make an address
        // invalid.
        QTest::newRow("accented letter") << "joão@b.com.br" << false;
        QTest::newRow("slash") << "abc@b.com/br" << false;
        QTest::newRow("semicolon") << "abc@b.com;br" << false;
        QTest::newRow("ordinal sign") << "nº1@b.com.br" << false;
    }
    void notificacao_email() {
        QFETCH(QString, email);
        QFETCH(bool, valido);
        QCOMPARE(TF_Notify::EmailValido(email), valido);
    }

    void notificacao_validacao_data() {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("aviso"); // empty: passes
        // Every warning ends with the entity's id and name.
        const QString fim = "10 - Cliente Dez!";
        QTest::newRow("all good") << "m"
                                  << "r@x.com.br"
                                  << "a"
                                  << "a@b.com.br"
                                  << "";
        QTest::newRow("two addresses") << "m"
                                       << "r@x.com.br"
                                       << "a"
                                       << "a@b.com.br;c@d.com.br"
                                       << "";
        // A trailing ";" leaves an empty second address, which is reported as invalid.
        QTest::newRow("trailing ;") << "m"
                                    << "r@x.com.br"
                                    << "a"
                                    << "a@b.com.br;"
                                    << "Email Inválido para a Entidade: " + fim;
        QTest::newRow("second address invalid") << "m"
                                                << "r@x.com.br"
                                                << "a"
                                                << "a@b.com.br;joão@b.com.br"
                                                << "Email Inválido para a Entidade: " + fim;
        // Blanks alone count as a missing message, subject or address.
        QTest::newRow("blank message") << "  "
                                       << "r@x.com.br"
                                       << "a"
                                       << "a@b.com.br"
                                       << "É Necessário Informar uma Mensagem para a Entidade: " + fim;
        QTest::newRow("no sender") << "m"
                                   << ""
                                   << "a"
                                   << "a@b.com.br"
                                   << "É Necessário Informar o Remetente para a Entidade: " + fim;
        QTest::newRow("no subject") << "m"
                                    << "r@x.com.br"
                                    << " "
                                    << "a@b.com.br"
                                    << "É Necessário Informar o Assunto para a Entidade: " + fim;
        QTest::newRow("no address") << "m"
                                    << "r@x.com.br"
                                    << "a"
                                    << " "
                                    << "É Necessário informar o Email para a Entidade: " + fim;
        // With everything missing the message is checked first, so its warning is the one shown.
        QTest::newRow("everything missing: the message first")
            << ""
            << ""
            << ""
            << ""
            << "É Necessário Informar uma Mensagem para a Entidade: " + fim;
    }
    // Validates one notification of entity 10; a failure shows exactly the row's warning as a
    // Warning message, and a pass shows nothing.
    void notificacao_validacao() {
        QFETCH(QString, mensagem);
        QFETCH(QString, remetente);
        QFETCH(QString, assunto);
        QFETCH(QString, destinatario);
        QFETCH(QString, aviso);
        auto n = notificacao(10);
        n->mensagem = mensagem;
        n->remetente = remetente;
        n->assunto = assunto;
        n->destinatario = destinatario;
        ListaNotificacoes lista;
        lista.add("10", n);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        TF_Notify f;
        QCOMPARE(f.validarListaDeEmail(lista), aviso.isEmpty());
        QCOMPARE(rec->texts(), aviso.isEmpty() ? QStringList{} : QStringList{aviso});
        if (!aviso.isEmpty()) QCOMPARE(rec->records()[0].type, MsgDlgType::Warning);
    }

    void notificacao_anexosNaTela() {
        gravaArquivo(tmp("planilha.xlsx"), "conteudo do anexo");
        auto rec = gravador();
        ScopedMessageService sms(rec);
        ShellNoEscopo shell;
        TF_Notify f;
        // Returning a fixed path replaces the file dialog, so no window waits for the clerk.
        f.escolheArquivo = [this] { return tmp("planilha.xlsx"); };
        f.btnAnexarArquivoClick();
        QCOMPARE(f.lvAnexos->topLevelItemCount(), 1);
        QCOMPARE(f.lvAnexos->topLevelItem(0)->text(0), QString("planilha.xlsx"));
        QCOMPARE(f.lvAnexos->topLevelItem(0)->text(1),
                 TF_Notify::getTamanhoArquivoFormatado(tmp("planilha.xlsx")));
        QCOMPARE(f.listaAnexos.count(), 1);
        // The same name again, in other capitals: refused with a warning.
        TAnexo outro{QStringLiteral("PLANILHA.XLSX"), tmp("planilha.xlsx"), QString(), 0};
        // The name is compared without regard to case, so "PLANILHA.XLSX" is refused; the warning
        // shows the name after a blank.
        QVERIFY(!f.adicionarAnexo(outro, 0));
        QCOMPARE(rec->texts(),
                 QStringList{"ATENÇÃO: O Arquivo \" PLANILHA.XLSX\" já foi anexado. Por favor verifique."});
        QCOMPARE(rec->records()[0].type, MsgDlgType::Warning);
        QCOMPARE(f.listaAnexos.count(), 1);
        // Opened through the shell: a copy under its bare name in a folder only this user may enter.
        f.lvAnexos->setCurrentItem(f.lvAnexos->topLevelItem(0));
        // The shell receives a copy under the bare file name, in a folder whose group and others
        // permissions must all be off, holding the same bytes as the original.
        f.lvAnexosDblClick();
        QCOMPARE(shell.shell->abertos.size(), 1);
        const QFileInfo aberto(shell.shell->abertos[0]);
        QCOMPARE(aberto.fileName(), QString("planilha.xlsx"));
        QVERIFY(aberto.absoluteFilePath() != QFileInfo(tmp("planilha.xlsx")).absoluteFilePath());
        const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QVERIFY2(!(QFileInfo(aberto.absolutePath()).permissions() & outros),
                 qPrintable(aberto.absolutePath() + " is open to other users"));
        QCOMPARE(shell.shell->conteudos[0], QByteArray("conteudo do anexo"));
        // Removing it.
        f.btnRemoverAnexoClick();
        QCOMPARE(f.lvAnexos->topLevelItemCount(), 0);
        QCOMPARE(f.listaAnexos.count(), 0);
    }

    // The interactive road: recipients from the entities, the clerk's text, the send button.
    void notificacao_tela_data() {
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QString>("mensagem");
        // "=" keeps the address loaded for the entity; any other text replaces it before sending.
        QTest::addColumn<QString>("email");      // the recipient cell as the clerk leaves it ("=" keeps it)
        QTest::addColumn<int>("resposta");       // to "Deseja Enviar as Notificações?"
        QTest::addColumn<QStringList>("avisos"); // after the question
        QTest::addColumn<int>("linhas");
        QTest::newRow("sent") << "Boleto"
                              << "Segue o boleto"
                              << "=" << int(MsgDlgBtn::Yes)
                              << QStringList{"Notificações Geradas com Sucesso!"} << 1;
        QTest::newRow("answered No") << "Boleto"
                                     << "Segue o boleto"
                                     << "=" << int(MsgDlgBtn::No) << QStringList{} << 0;
        QTest::newRow("no message: refused, no success")
            << "Boleto"
            << ""
            << "=" << int(MsgDlgBtn::Yes)
            << QStringList{"É Necessário Informar uma Mensagem para a Entidade: 10 - Cliente Dez!"} << 0;
        QTest::newRow("invalid address: refused, no success")
            << "Boleto"
            << "Segue"
            << "fin@cliente.com.br;" << int(MsgDlgBtn::Yes)
            << QStringList{"Email Inválido para a Entidade: 10 - Cliente Dez!"} << 0;
        // A typed new address is sent as typed and stored for entity 10 in lower case, with type
        // FI.
        QTest::newRow("new address typed: sent and kept in the address book")
            << "Boleto"
            << "Segue"
            << "fin@cliente.com.br; Novo@Cliente.com.br" << int(MsgDlgBtn::Yes)
            << QStringList{"Notificações Geradas com Sucesso!"} << 1;
    }
    // Opens the notification screen for process 1 and entity 10 with the attachment panel shown.
    // It checks the loaded sender and recipient row, applies the row's address, subject and
    // message, presses send, and checks the question, the warnings and the rows written.
    void notificacao_tela() {
        QFETCH(QString, assunto);
        QFETCH(QString, mensagem);
        QFETCH(QString, email);
        QFETCH(int, resposta);
        QFETCH(QStringList, avisos);
        QFETCH(int, linhas);
        limpaNotificacoes();
        // Removes an address left by the earlier row, in any case, so the count of new addresses
        // starts at zero.
        m_tdb.exec("delete from brexa_ven.entidade_email where lower(email) = 'novo@cliente.com.br'");
        auto rec = gravador();
        rec->answer(MsgDlgBtn(resposta));
        ScopedMessageService sms(rec);
        auto entidades = std::make_shared<ListaEntidades>();
        auto e = std::make_shared<TEntidade>();
        e->idEntidade = 10;
        entidades->add("10", e);
        TF_Notify f;
        f.gerenciarNotificacoes(1, "BREXA_FIN.TITULO_RECEBER", entidades, 1, true);
        QCOMPARE(f.cmbRemetente->currentText(), QString("cobranca@frigorifico.com.br"));
        QVERIFY(!f.pnlAnexo->isHidden());
        db::Query& d = *f.qryDestinatario;
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.fieldByName("SELECIONADO").asInteger(), qint64(1));
        QCOMPARE(d.fieldByName("CODIGO_CLIENTE").asString(), QString("1010"));
        QCOMPARE(d.fieldByName("RAZAO_SOCIAL").asString(), QString("Cliente Dez"));
        // Process 1's recipient is the entity's FI address, not its main e-mail.
        QCOMPARE(d.fieldByName("EMAIL").asString(),
                 QString("fin@cliente.com.br")); // process 1: the FI address
        if (email != "=") {
            d.edit();
            d.fieldByName("EMAIL").setAsString(email);
            d.post();
        }
        f.edtAssunto->setText(assunto);
        f.meMensagens->setPlainText(mensagem);
        // The first message is always the send question; whatever follows it is compared with the
        // row's warnings.
        f.btnEnviarClick();
        QCOMPARE(rec->records().value(0).text, QString("Deseja Enviar as Notificações?"));
        QCOMPARE(rec->texts().mid(1), avisos);
        QCOMPARE(valor("select count(*) from brexa.notificacao"), QString::number(linhas));
        if (linhas) {
            QCOMPARE(
                valor("select concat_ws('|', id_processo_notificacao, remetente, destinatario, assunto, "
                      "mensagem,"
                      " tabela, chave, codigo_empresa, tipo, enviado) from brexa.notificacao"),
                QStringLiteral("1|cobranca@frigorifico.com.br|%1|%2|%3|BREXA_FIN.TITULO_RECEBER|10|1|E|0")
                    .arg(email == "=" ? QString("fin@cliente.com.br") : email, assunto, mensagem));
        }
        // The new address is kept only when it was typed and the notification was written.
        const QString novos = valor("select count(*) from brexa_ven.entidade_email where id_entidade = 10 and"
                                    " email = 'novo@cliente.com.br' and tipo_mail = 'FI'");
        QCOMPARE(novos, QString(email.contains("Novo") && linhas ? "1" : "0"));
        // The address already on file is not added a second time.
        QCOMPARE(
            valor("select count(*) from brexa_ven.entidade_email where lower(email) = 'fin@cliente.com.br'"),
            QString("1"));
        limpaNotificacoes();
    }

    // With the attachment panel off, checks the selection buttons and that sending with nothing
    // selected warns after the question and writes nothing.
    void notificacao_semSelecionados() {
        limpaNotificacoes();
        auto rec = gravador();
        rec->answer(MsgDlgBtn::Yes);
        ScopedMessageService sms(rec);
        auto entidades = std::make_shared<ListaEntidades>();
        auto e = std::make_shared<TEntidade>();
        e->idEntidade = 10;
        entidades->add("10", e);
        TF_Notify f;
        f.gerenciarNotificacoes(1, "BREXA_FIN.TITULO_RECEBER", entidades, 1, false);
        QVERIFY(f.pnlAnexo->isHidden());
        f.b_DesmarcarTodosClick();
        QCOMPARE(f.qryDestinatario->fieldByName("SELECIONADO").asInteger(), qint64(0));
        // Inverting turns the single unselected row back on; the second inversion turns it off
        // again before sending.
        f.b_InverterSelecaoClick();
        QCOMPARE(f.qryDestinatario->fieldByName("SELECIONADO").asInteger(), qint64(1));
        f.b_InverterSelecaoClick();
        f.edtAssunto->setText("Assunto");
        f.meMensagens->setPlainText("Mensagem");
        f.btnEnviarClick();
        QCOMPARE(
            rec->texts(),
            (QStringList{"Deseja Enviar as Notificações?",
                         "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."}));
        QCOMPARE(valor("select count(*) from brexa.notificacao"), QString("0"));
        f.b_SelecionarTodosClick();
        QCOMPARE(f.qryDestinatario->fieldByName("SELECIONADO").asInteger(), qint64(1));
    }

    // =========================================================================================
    // Numeric edit

    void numEdit_padroes() {
        // Defaults: 2 decimals, grouping on, right-aligned text, minimum and maximum 0, value 0.
        widgets::TNumEdit n;
        QCOMPARE(n.Decimals(), 2);
        QVERIFY(n.ShowSeparator());
        QVERIFY(n.alignment() & Qt::AlignRight);
        QCOMPARE(n.MinValue(), 0.0);
        QCOMPARE(n.MaxValue(), 0.0);
        QCOMPARE(n.Value(), 0.0);
    }

    void numEdit_valor_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("1.234,56") << "1.234,56" << 1234.56;
        QTest::newRow("-5") << "-5" << -5.0;
        // Only a minus before the digits makes the value negative; a trailing one is ignored.
        QTest::newRow("5-: only a leading minus counts") << "5-" << 5.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        // The first comma is the decimal separator; later commas are dropped and their digits join
        // the decimals, giving 1.23.
        QTest::newRow("only the first separator") << "1,2,3" << 1.23;
        QTest::newRow("-,5") << "-,5" << -0.5;
        // Characters that are not digits, separators or a leading minus are skipped, so "R$
        // 1.234,50" reads 1234.5.
        QTest::newRow("currency sign skipped") << "R$ 1.234,50" << 1234.5;
        QTest::newRow("4 decimals") << "0,0001" << 0.0001;
        QTest::newRow("the control's name") << "NumEditTeste" << 0.0;
    }
    // Sets the text directly, without typing, and reads the value back.
    void numEdit_valor() {
        QFETCH(QString, texto);
        QFETCH(double, valor);
        widgets::TNumEdit n;
        n.setObjectName("NumEditTeste");
        n.setText(texto);
        QCOMPARE(n.Value(), valor);
    }

    void numEdit_exibicao_data() {
        QTest::addColumn<int>("decimais");
        QTest::addColumn<bool>("separador");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("semFoco");
        QTest::addColumn<QString>("comFoco");
        // Without focus the number is grouped when separators are on; with focus it is never
        // grouped.
        QTest::newRow("1234,5 grouped") << 2 << true << 1234.5 << "1.234,50"
                                        << "1234,50";
        QTest::newRow("1234,5 plain") << 2 << false << 1234.5 << "1234,50"
                                      << "1234,50";
        QTest::newRow("negative millions") << 2 << true << -1234567.891 << "-1.234.567,89"
                                           << "-1234567,89";
        QTest::newRow("4 decimals") << 4 << true << 12345678.1234 << "12.345.678,1234"
                                    << "12345678,1234";
        QTest::newRow("smallest 4-decimal step") << 4 << true << -0.0001 << "-0,0001"
                                                 << "-0,0001";
        QTest::newRow("0 decimals") << 0 << true << 1234567.0 << "1.234.567"
                                    << "1234567";
        QTest::newRow("zero") << 2 << true << 0.0 << "0,00"
                              << "0,00";
        // 0.125 is exact in binary, so this is a true tie that the display rounds away from zero.
        QTest::newRow("half rounds away from zero") << 2 << true << 0.125 << "0,13"
                                                    << "0,13";
        QTest::newRow("negative half rounds away from zero") << 2 << true << -0.125 << "-0,13"
                                                             << "-0,13";
        // 2^53, the last integer below which a double holds every integer exactly, shown with all
        // its digits.
        QTest::newRow("2^53") << 0 << true << 9007199254740992.0 << "9.007.199.254.740.992"
                              << "9007199254740992";
        QTest::newRow("15 digits with 2 decimals") << 2 << true << 9999999999999.99 << "9.999.999.999.999,99"
                                                   << "9999999999999,99";
    }
    // Sets up the edit, moves the focus away to read the displayed text, then back in to read the
    // edit text and its selection.
    void numEdit_exibicao() {
        QFETCH(int, decimais);
        QFETCH(bool, separador);
        QFETCH(double, valor);
        QFETCH(QString, semFoco);
        QFETCH(QString, comFoco);
        JanelaNum j;
        j.num->setDecimals(decimais);
        j.num->setShowSeparator(separador);
        j.num->setValue(valor);
        QVERIFY(j.mostra());
        j.outro->setFocus();
        QTRY_VERIFY(j.outro->hasFocus());
        QCOMPARE(j.num->textoExibido(), semFoco);
        j.num->setFocus();
        QTRY_VERIFY(j.num->hasFocus());
        QCOMPARE(j.num->text(), comFoco);
        QCOMPARE(j.num->selectedText(), comFoco); // all selected on entering
    }

    // A number typed by hand at the type's limit survives leaving and entering the edit again.
    void numEdit_dezoitoDigitos() {
        // 123456789012345678 is above 2^53, where a double cannot hold every integer. The test
        // expects the same 18 digits back after leaving and entering again.
        JanelaNum j;
        j.num->setDecimals(0);
        QVERIFY(j.mostra());
        j.num->setFocus();
        QTRY_VERIFY(j.num->hasFocus());
        j.num->selectAll();
        QTest::keyClicks(j.num, "123456789012345678");
        QCOMPARE(j.num->text(), QString("123456789012345678"));
        j.outro->setFocus();
        QTRY_VERIFY(j.outro->hasFocus());
        QCOMPARE(j.num->textoExibido(), QString("123.456.789.012.345.678"));
        j.num->setFocus();
        QTRY_VERIFY(j.num->hasFocus());
        QCOMPARE(j.num->text(), QString("123456789012345678"));
    }

    // Changing the number of decimals rewrites the current text, e.g. "1,50" becomes "1,5000". The
    // edit is never shown here, so text() is the ungrouped form.
    void numEdit_decimaisReescreve() {
        widgets::TNumEdit n;
        n.setValue(1.5);
        QCOMPARE(n.text(), QString("1,50"));
        n.setDecimals(4);
        QCOMPARE(n.text(), QString("1,5000"));
        n.setValue(-12345678.9999);
        QCOMPARE(n.text(), QString("-12345678,9999"));
        QCOMPARE(n.Value(), -12345678.9999);
    }

    void numEdit_teclas_data() {
        QTest::addColumn<int>("decimais");
        QTest::addColumn<QString>("inicio");
        // A position to place the caret at, or -1 to select all first.
        QTest::addColumn<int>("cursor"); // -1: all selected
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursorFinal"); // -1: not checked
        QTest::newRow("digits replace the selection") << 2 << "0,00" << -1 << "123"
                                                      << "123" << 3;
        QTest::newRow("digits, separator, decimals") << 2 << "0,00" << -1 << "12,34"
                                                     << "12,34" << 5;
        QTest::newRow("full decimals at the end: refused") << 2 << "12,34" << 5 << "5"
                                                           << "12,34" << 5;
        QTest::newRow("point becomes the separator") << 2 << "0,00" << -1 << "1.5"
                                                     << "1,5" << 3;
        // A second separator does not insert: the caret jumps to just after the existing one,
        // position 3 in "12,34".
        QTest::newRow("second separator jumps after the first") << 2 << "12,34" << 1 << ","
                                                                << "12,34" << 3;
        QTest::newRow("second separator from the integer part, decimals not full") << 2 << "123,4" << 1 << ","
                                                                                   << "123,4" << 4;
        // Inside full decimals a digit overwrites the next one: "12,34" with the caret at 3 and
        // "9" gives "12,94"? No: the expected text is "12,93", with the caret moving to 4.
        QTest::newRow("digit inside full decimals replaces") << 2 << "12,34" << 3 << "9"
                                                             << "12,93" << 4;
        QTest::newRow("digit inside decimals not full is inserted") << 2 << "12,3" << 3 << "9"
                                                                    << "12,93" << 4;
        // In the integer part digits are inserted even when the decimals are full: "12,34" with
        // "5" at 1 gives "152,34".
        QTest::newRow("digit in the integer part with full decimals") << 2 << "12,34" << 1 << "5"
                                                                      << "152,34" << 2;
        // A separator keeps at most the allowed decimals after it: in "12345" at 1 it gives
        // "1,23", cutting "45"; at 3 it gives "123,45".
        QTest::newRow("separator cuts what lies beyond the decimals") << 2 << "12345" << 1 << ","
                                                                      << "1,23" << 2;
        QTest::newRow("separator near the end keeps the digits") << 2 << "12345" << 3 << ","
                                                                 << "123,45" << 4;
        QTest::newRow("separator refused with 0 decimals") << 0 << "12" << 2 << ","
                                                           << "12" << 2;
        QTest::newRow("point refused with 0 decimals") << 0 << "12" << 2 << "."
                                                       << "12" << 2;
        QTest::newRow("letters and blanks refused") << 2 << "12" << 2 << "a b+"
                                                    << "12" << 2;
        // Minus toggles the sign wherever the caret is and moves the caret one place, so it stays
        // on the same digit: "123" at 1 gives "-123" at 2.
        QTest::newRow("minus toggles, caret keeps its digit") << 2 << "123" << 1 << "-"
                                                              << "-123" << 2;
        QTest::newRow("minus again") << 2 << "-123" << 2 << "-"
                                     << "123" << 1;
        QTest::newRow("minus on zero: stays") << 2 << "0" << 1 << "-"
                                              << "0" << -1;
        QTest::newRow("minus replaces the whole selection") << 2 << "123" << -1 << "-5"
                                                            << "-5" << 2;
        // Nothing may be typed before the minus sign.
        QTest::newRow("nothing before the minus") << 2 << "-5" << 0 << "7"
                                                  << "-5" << 0;
        QTest::newRow("minus at position 0 of a negative") << 2 << "-5" << 0 << "-"
                                                           << "5" << 0;
        QTest::newRow("Backspace at the end of full decimals") << 2 << "12,34" << 5 << "\b"
                                                               << "12,3" << 4;
        QTest::newRow("Backspace inside full decimals removes one character") << 2 << "12,34" << 4 << "\b"
                                                                              << "12,4" << 3;
        QTest::newRow("Delete inside full decimals")
            << 2 << "12,34" << 3 << QString(QChar(0x7f)) << "12,4" << 3;
        QTest::newRow("Backspace then a digit") << 2 << "12,34" << 5 << "\b9"
                                                << "12,39" << 5;
        // Typing stops accepting digits once four decimals are filled: "1,23456" leaves "1,2345".
        QTest::newRow("4 decimals: the fifth refused") << 4 << "0,0000" << -1 << "1,23456"
                                                       << "1,2345" << 6;
        QTest::newRow("4 decimals: smallest step") << 4 << "0,0000" << -1 << "0,0001"
                                                   << "0,0001" << 6;
        QTest::newRow("18 digits typed") << 0 << "0" << -1 << "123456789012345678"
                                         << "123456789012345678" << 18;
        QTest::newRow("negative with decimals typed") << 2 << "0,00" << -1 << "-1234,56"
                                                      << "-1234,56" << 8;
    }
    // The starting text is set after the focus arrives, so the select-all done on entering does
    // not override the row's caret position.
    void numEdit_teclas() {
        QFETCH(int, decimais);
        QFETCH(QString, inicio);
        QFETCH(int, cursor);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        QFETCH(int, cursorFinal);
        JanelaNum j;
        j.num->setDecimals(decimais);
        QVERIFY(j.mostra());
        j.num->setFocus();
        QTRY_VERIFY(j.num->hasFocus());
        j.num->setText(inicio);
        if (cursor < 0)
            j.num->selectAll();
        else
            j.num->setCursorPosition(cursor);
        digita(j.num, teclas);
        QCOMPARE(j.num->text(), texto);
        if (cursorFinal >= 0) QCOMPARE(j.num->cursorPosition(), cursorFinal);
    }

    // OnKeyPress sees each typed character and may change it or clear it: "x" becomes "7", and "5"
    // is cleared and so dropped, leaving "17" from "1x5".
    void numEdit_onKeyPress() {
        JanelaNum j;
        j.num->OnKeyPress = [](QChar& k) {
            if (k == u'x') k = u'7';
            if (k == u'5') k = QChar();
        };
        QVERIFY(j.mostra());
        j.num->setFocus();
        QTRY_VERIFY(j.num->hasFocus());
        j.num->selectAll();
        digita(j.num, "1x5");
        QCOMPARE(j.num->text(), QString("17"));
    }

    void numEdit_faixa_data() {
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("sai");
        // The range is off only when both limits are 0; a minimum of 1 with a maximum of 0 still
        // refuses 5 as above the maximum.
        QTest::newRow("no range") << 0.0 << 0.0 << "5" << true;
        QTest::newRow("min 1, max 0: 5 is above the maximum") << 1.0 << 0.0 << "5" << false;
        QTest::newRow("at the maximum") << 1.0 << 10.0 << "10" << true;
        QTest::newRow("at the minimum") << 1.0 << 10.0 << "1" << true;
        QTest::newRow("below the minimum") << 1.0 << 10.0 << "0,5" << false;
        QTest::newRow("negative range") << -10.0 << -1.0 << "-5" << true;
        QTest::newRow("0 above a negative range") << -10.0 << -1.0 << "0" << false;
        QTest::newRow("min 0, max 10: -1 refused") << 0.0 << 10.0 << "-1" << false;
        QTest::newRow("4 decimals just over") << 0.0 << 1.0 << "1,0001" << false;
    }
    // Four decimals allow "1,0001". A value inside the range lets the focus leave and emits exited
    // once. One outside emits outOfRange once, keeps the focus in the edit and selects its whole
    // text.
    void numEdit_faixa() {
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        QFETCH(QString, texto);
        QFETCH(bool, sai);
        JanelaNum j;
        j.num->setDecimals(4);
        j.num->setMinValue(minimo);
        j.num->setMaxValue(maximo);
        QVERIFY(j.mostra());
        QSignalSpy fora(j.num, &widgets::TNumEdit::outOfRange);
        QSignalSpy saiu(j.num, &widgets::TNumEdit::exited);
        j.num->setFocus();
        QTRY_VERIFY(j.num->hasFocus());
        j.num->setText(texto);
        QCOMPARE(j.num->dentroDaFaixa(), sai);
        j.outro->setFocus();
        // Gives the focus change time to run, or be undone, before the checks.
        QTest::qWait(50);
        if (sai) {
            QTRY_VERIFY(j.outro->hasFocus());
            QCOMPARE(saiu.count(), 1);
            QCOMPARE(fora.count(), 0);
        } else {
            QTRY_VERIFY(j.num->hasFocus());
            QCOMPARE(fora.count(), 1);
            QCOMPARE(saiu.count(), 0);
            QCOMPARE(j.num->selectedText(), j.num->text());
        }
    }

    // The first click into an unfocused edit selects the whole number; a second click in the same
    // spot places the caret and clears the selection.
    void numEdit_clique() {
        JanelaNum j;
        j.num->setValue(1234.5);
        QVERIFY(j.mostra());
        j.outro->setFocus();
        QTRY_VERIFY(j.outro->hasFocus());
        const QPoint meio(j.num->width() / 2, j.num->height() / 2);
        QTest::mouseClick(j.num, Qt::LeftButton, {}, meio);
        QTRY_VERIFY(j.num->hasFocus());
        QCOMPARE(j.num->selectedText(), QString("1234,50")); // the first click selects the whole number
        QTest::mouseClick(j.num, Qt::LeftButton, {}, meio);
        QVERIFY(j.num->selectedText().isEmpty()); // the next one places the caret
    }

    // Setting a value while the edit has focus selects the new text entirely.
    void numEdit_valorComFocoSelecionaTudo() {
        JanelaNum j;
        QVERIFY(j.mostra());
        j.num->setFocus();
        QTRY_VERIFY(j.num->hasFocus());
        j.num->setValue(42.25);
        QCOMPARE(j.num->text(), QString("42,25"));
        QCOMPARE(j.num->selectedText(), QString("42,25"));
    }

    // =========================================================================================
    // Last: a page box holding more than a 32-bit page number. Kept at the end because an
    // exception that escapes the event loop would end the run.

    void visualizador_caixaForaDoInteiro() {
        // 99999999999 is past the largest 32-bit integer. After Return the viewer stays on page 2
        // and one notice reaches the clerk through a message or the error handler.
        CincoPaginas r;
        ErrosNoEscopo erros;
        auto rec = gravador();
        ScopedMessageService sms(rec);
        Visor p(&r.relatorio);
        QVERIFY(p.abre());
        p.ppViewer1->gotoPage(2);
        p.NumEdit1->setFocus();
        QTRY_VERIFY(p.NumEdit1->hasFocus());
        p.NumEdit1->selectAll();
        QTest::keyClicks(p.NumEdit1, "99999999999");
        QTest::keyClick(p.NumEdit1, Qt::Key_Return);
        QCOMPARE(p.ppViewer1->absolutePageNo(), 2);              // the viewer stays on its page
        QCOMPARE(erros.erros.size() + rec->records().size(), 1); // the conversion error is shown
    }

    // Released while still on the screen with the focus in the page box (an owner going away
    // with the viewer open): no handler may run on the half-destroyed form. Played in a child
    // process, so a crash is this case's failure and not the end of the run.
    void visualizador_liberadoVisivel() {
        // Runs this same executable again with EXTERNO_CENARIO set, which main sends straight to
        // liberadoVisivel.
        QProcess filho;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("EXTERNO_CENARIO", "liberadoVisivel");
        filho.setProcessEnvironment(env);
        filho.start(QCoreApplication::applicationFilePath(), {});
        // Waits up to two minutes. A crash shows as an abnormal exit status, and a non-zero code
        // marks a set-up step that did not succeed.
        QVERIFY(filho.waitForFinished(120000));
        QVERIFY2(filho.exitStatus() == QProcess::NormalExit,
                 "the viewer crashed when released on the screen");
        QCOMPARE(filho.exitCode(), 0);
    }

private:
    // Clicks one button with the focus in the edit. durante clicks again, clicks the other button
    // or throws. Exactly one handler call may get through. The guard is set during the call and
    // cleared afterwards, and the edit has lost the focus by then.
    template <class Base> void guarda() {
        QFETCH(bool, imprime);
        QFETCH(QString, durante);
        auto rec = gravador();
        ScopedMessageService sms(rec);
        ErrosNoEscopo erros;
        Impressao<Base> t;
        QVERIFY(t.mostra());
        QToolButton* este = imprime ? t.B_Imprime : t.B_Visualiza;
        QToolButton* outro = imprime ? t.B_Visualiza : t.B_Imprime;
        // "again" and "other" are clicks made while the first click is still running; "fails"
        // throws from inside the handler.
        if (durante == "again")
            t.durante = [este] { este->click(); };
        else if (durante == "other")
            t.durante = [outro] { outro->click(); };
        else
            t.durante = [] { throw std::runtime_error("falha do relatório"); };
        t.campo->setFocus();
        QTRY_VERIFY(t.campo->hasFocus());
        este->click();
        QCOMPARE(imprime ? t.imprime : t.visualiza, 1);
        QCOMPARE(imprime ? t.visualiza : t.imprime, 0); // a click during the running one did nothing
        QVERIFY(t.flagDentro);
        QVERIFY(!t.campoComFocoDentro); // the field being typed in was left first
        QVERIFY(!t.BotaoClicado);
        // A thrown error reaches the clerk exactly once, and the guard is released, so a new click
        // runs the handler a second time.
        if (durante == "fails") {
            QCOMPARE(erros.erros.size() + rec->records().size(), 1);
            t.durante = nullptr;
            este->click(); // the guard was released
            QCOMPARE(imprime ? t.imprime : t.visualiza, 2);
        } else {
            // A click refused by the guard is silent: nothing reaches the message service or the
            // error handler.
            QVERIFY(erros.erros.isEmpty()); // the silent abort shows nothing
            QVERIFY(rec->records().isEmpty());
        }
    }

    // Presses Enter in the field or the memo and waits until the focus reaches the expected
    // control; the memo's text shows whether Enter was kept as a new line.
    template <class Base> void enter(const QString& onde, const QString& foco, const QString& memo) {
        Impressao<Base> t;
        QVERIFY(t.mostra());
        QWidget* w = onde == "campo" ? static_cast<QWidget*>(t.campo) : t.memo;
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key_Return);
        QWidget* esperado = foco == "memo"     ? static_cast<QWidget*>(t.memo)
                            : foco == "campo2" ? static_cast<QWidget*>(t.campo2)
                                               : static_cast<QWidget*>(t.campo);
        QTRY_COMPARE(QApplication::focusWidget(), esperado);
        QCOMPARE(t.memo->toPlainText(), memo);
    }

    // Enter in the grid moves the current cell to the expected column and leaves the focus in the
    // grid.
    template <class Base> void enterNaGrade(int coluna, int esperada) {
        Impressao<Base> t;
        QVERIFY(t.mostra());
        t.grade->setFocus();
        QTRY_VERIFY(t.grade->hasFocus());
        t.grade->setCurrentIndex(t.modelo.index(0, coluna));
        QTest::keyClick(t.grade, Qt::Key_Return);
        QCOMPARE(t.grade->currentIndex().column(), esperada);
        QVERIFY(t.grade->hasFocus());
    }
};

// The child process of visualizador_liberadoVisivel: a viewer shown with the focus in its page
// box, then released.
static int liberadoVisivel() {
    // Return codes: 2 when the viewer never became active, 3 when the page box did not get the
    // focus within about one second (100 waits of 10 ms), 0 when the viewer was deleted and the
    // pending events were processed without a crash.
    CincoPaginas r;
    auto* p = new TF_Preview;
    p->resize(800, 600);
    p->Prepara(r.relatorio);
    p->show();
    if (!QTest::qWaitForWindowActive(p)) return 2;
    p->NumEdit1->setFocus();
    for (int i = 0; i < 100 && !p->NumEdit1->hasFocus(); ++i)
        QTest::qWait(10);
    if (!p->NumEdit1->hasFocus()) return 3;
    // The viewer is deleted while visible and focused, without being hidden first.
    delete p;
    // Delivers the events queued around the deletion, so any handler that still runs on the
    // destroyed form does so here, inside the child.
    QCoreApplication::processEvents();
    return 0;
}

int main(int argc, char** argv) {
    // Historic daylight-saving days are part of what is tested.
    qputenv("TZ", "America/Sao_Paulo");
    // TZ sets the time zone of this process and PGTZ the database session's, both before the
    // application and any connection exist; tzset makes the C library read the new TZ at once.
    qputenv("PGTZ", "America/Sao_Paulo");
    tzset();
    QApplication app(argc, argv);
    // Qt assumes 96 DPI whatever the screen, so sizes derived from fonts come out the same on
    // every machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The child scenario is checked before the test object is built, and its return value becomes
    // the exit code that visualizador_liberadoVisivel reads.
    if (qgetenv("EXTERNO_CENARIO") == "liberadoVisivel") return liberadoVisivel();
    TstExternoRelatorios t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_externo_relatorios.moc"
