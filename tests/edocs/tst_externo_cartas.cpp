// The correction letters of an NF-e driven through their screens, as the clerk uses them: the
// browser of a note's letters, the detail form where a letter is typed and sent, the e-mail of
// its XML, the preview and the print form. The e-document manager is the fake on loopback; what
// is checked is what the manager received, what the database holds and what the clerk saw.
#include "CartasCorrecao.h"
#include "TF_CartaCorrecaoEletronica.h"

#include "FakeManagerEdoc.h"
#include "TelasNotaEntrada.h"
#include "boundfixture.h"
#include "dialogs/RecordingMessages.h"
#include "system/PastaTemporariaPrivada.h"
#include "system/Shell.h"

#include "db/query.h"
#include "widgets/dbgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <ctime>
#include <functional>
#include <memory>

using namespace brexa;
using brexa::edoc_dialogs::TF_CartaCorrecaoEletronica;
using brexa::edoc_dialogs::TF_CartaCorrecaoEletronicaDetalhe;
using brexa::edoc_dialogs::TF_CartaCorrecaoEletronicaImpressao;
using brexa::fakes::FakeManagerEdoc;
using brexa::fakes::RegraFake;
using brexa::fakes::RequisicaoRegistrada;
using brexa::fakes::RespostaFake;

namespace {

// Every note that init inserts carries this one access key. The chavenota, ChaveNota and Filtro
// values, the e-mail bodies and the PDF's file name are all compared against it.
const QString kChaveCartas = QStringLiteral("35240312345678000195550010000012341000012347");
// The fake hands this cookie out when the suite starts. Every manager request except the PDF
// download is checked to send it back byte for byte.
const QByteArray kCookieCartas = "ManagerAPIWeb=cnpj=12345678000195&grupo=GRP&usuario=usr&senha=s3cr3t;";
// init writes this as the fixed server clock. A send expects it back in dhEvento (with "T" for the
// blank), in data_registro_evento and in data_ultimo_email.
const QString kRelogioPadrao = QStringLiteral("2024-03-05 14:07:09");
// This is the first billing ("FA") address of entity 500, the recipient of notes 101 and 103 to
// 105.
const QString kEnderecoA = QStringLiteral("compras@cliente.example");
// This is the second billing address of entity 500. Its "+" is not in the kept set of
// codificaCartas, so it goes out as "%2B" inside a field, and as "%252B" where the body is escaped
// a second time.
const QString kEnderecoB = QStringLiteral("fiscal+nfe@cliente.example");

// This warning is the only box a refused opening may show: for a cancelled note, an unknown id, id
// 0 or a null id.
const QString kAvisoNaoAutorizada =
    QStringLiteral("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!");
const QString kErroTransmissaoCartas = QStringLiteral("Ocorreu um erro durante a transmissão da CCe.");
// The trailing blank is part of the text, and envioAutorizado compares the box text exactly.
const QString kSucessoEnvio = QStringLiteral("Carta de Correção enviada com sucesso! ");
const QString kAvisoEmail =
    QStringLiteral("ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário.");
const QString kSemEmails = QStringLiteral("Não Existe Emails Cadastrados para o Destinatário.");
const QString kImpresso = QStringLiteral("Documento impresso na impressora padrão!");

// The manager's escape form, written here from its rules: letters, digits and ! $ ' ( ) * - . @ _
// stay, a blank is "+", any other code unit "%XX" per UTF-8 byte, upper-case digits.
QByteArray codificaCartas(const QString& texto) {
    // These are the punctuation marks that pass unescaped. They are tested only below 0x80,
    // because char(u) of a wider code unit would keep just its low byte and could falsely match
    // one of them.
    static const QByteArray marcas("!$'()*-.@_");
    QByteArray saida;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        // A NUL code unit ends the output; nothing after it is escaped or kept.
        if (u == 0) break;
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
            (u < 0x80 && marcas.contains(char(u)))) {
            saida += char(u);
        } else if (u == ' ') {
            saida += '+';
        } else {
            // An ASCII character gives its single byte. Any other code unit is converted to UTF-8
            // on its own. For example, "ç" gives the bytes C3 A7 and so "%C3%A7", and "/" gives
            // "%2F", as the printer row "Expedi%C3%A7..." expects.
            const QByteArray bytes = u < 0x80 ? QByteArray(1, char(u)) : QString(c).toUtf8();
            for (char b : bytes)
                saida += '%' + QByteArray::number(uchar(b), 16).rightJustified(2, '0').toUpper();
        }
    }
    return saida;
}

// A form value as a form reader gives it back ("+" a blank, "%XX" a byte).
QString decodificaCartas(QByteArray valor) {
    // The "+" signs must turn into blanks before percent-decoding. Otherwise an escaped "%2B"
    // would first become "+" and then wrongly become a blank.
    valor.replace('+', ' ');
    // Percent-decoding yields raw bytes, which are then read as UTF-8 so multi-byte characters
    // come back whole.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(valor));
}

// The fields of a form body in their order, values as sent.
QList<QPair<QString, QByteArray>> camposCartas(const QByteArray& corpo) {
    // The list keeps the body's order so envioAutorizado can compare the field names in sequence.
    // Values stay escaped so they can be compared byte for byte.
    QList<QPair<QString, QByteArray>> campos;
    // The body is split on every raw "&". A part without "=" becomes a name with an empty value.
    for (const QByteArray& parte : corpo.split('&')) {
        const int igual = parte.indexOf('=');
        if (igual < 0)
            campos.append({QString::fromUtf8(parte), QByteArray()});
        else
            campos.append({QString::fromUtf8(parte.left(igual)), parte.mid(igual + 1)});
    }
    return campos;
}

// The first field with the given name wins. `achou` tells a missing field from one sent with an
// empty value, since both return an empty array.
QByteArray campoCartas(const QByteArray& corpo, const QString& nome, bool* achou = nullptr) {
    for (const auto& [n, v] : camposCartas(corpo))
        if (n == nome) {
            if (achou) *achou = true;
            return v;
        }
    if (achou) *achou = false;
    return {};
}

// This builds one rule for the fake: method, path, answer body, answer mode and HTTP status, which
// defaults to 200. `contem` is handed to the fake as it is. `regras` uses it so the PDF-mode print
// request gets a different answer from the other print requests.
RegraFake regraCartas(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& corpo,
                      RespostaFake::Modo modo = RespostaFake::Modo::Responde, const QByteArray& contem = {},
                      int status = 200) {
    RegraFake r;
    r.metodo = metodo;
    r.caminho = caminho;
    r.contem = contem;
    r.resposta.modo = modo;
    r.resposta.corpo = corpo;
    r.resposta.status = status;
    return r;
}

// Runs `passo` once a modal window of class T is up; the window is closed afterwards when the step
// left it open. The timer goes with the object, so a window that never opened leaves nothing
// behind for the next test.
template <class T> class NaJanelaCartas {
public:
    // The timer polls every 5 ms for the active modal widget. Timers keep firing inside the modal
    // loop that the code under test runs, so `passo` executes while that window's exec() is still
    // on the stack.
    explicit NaJanelaCartas(std::function<void(T*)> passo) : m_rodou(std::make_shared<bool>(false)) {
        // The timer has no parent, so only the destructor owns it and ends its polling.
        m_relogio = new QTimer;
        m_relogio->setInterval(5);
        QTimer* relogio = m_relogio;
        // The lambda captures the flag's shared pointer and the raw timer, never `this`. It
        // therefore reaches nothing inside the NaJanelaCartas object itself.
        auto rodou = m_rodou;
        QObject::connect(relogio, &QTimer::timeout, [relogio, rodou, passo] {
            auto* janela = qobject_cast<T*>(QApplication::activeModalWidget());
            // While the modal is of another class or not yet shown, the poller waits for the next
            // tick.
            if (!janela || !janela->isVisible()) return;
            // The timer stops before `passo` runs. A nested modal opened by `passo` spins a new
            // event loop, and this step must not fire a second time inside it.
            relogio->stop();
            *rodou = true;
            // If `passo` leads to the window being destroyed, the guard becomes null and `done` is
            // skipped.
            QPointer<T> viva(janela);
            passo(janela);
            // The qualified QDialog::done skips any override in T. Rejecting ends the modal exec,
            // so the call that opened the window returns and the test goes on. The static_cast
            // relies on T deriving from QDialog.
            if (viva && viva->isVisible()) static_cast<QDialog*>(janela)->QDialog::done(QDialog::Rejected);
        });
        m_relogio->start();
    }
    // Deleting the timer also removes its connection and lambda. A window that never opened thus
    // leaves no poller to catch a later test's modal.
    ~NaJanelaCartas() { delete m_relogio; }
    // This is true only once `passo` has started on a visible window of class T.
    bool rodou() const { return *m_rodou; }

private:
    QTimer* m_relogio = nullptr;
    std::shared_ptr<bool> m_rodou;
};

// The shell as the module reaches it: records the files opened and printed, with their bytes at
// the moment they were handed over.
class ShellCartas : public ShellService {
public:
    // One entry is kept per hand-over: the verb ("open" or "print"), the path, and the file's
    // bytes at that moment.
    struct Chamada {
        QString verbo;
        QString caminho;
        QByteArray conteudo;
    };
    QList<Chamada> chamadas;
    bool open(const QString& path) override { return registra(QStringLiteral("open"), path); }
    bool print(const QString& path) override { return registra(QStringLiteral("print"), path); }

private:
    // The file is read at call time, because the module may later overwrite or remove it. A file
    // that cannot be opened is recorded with empty bytes. The result is always true, so the module
    // always sees the shell as having succeeded.
    bool registra(const QString& verbo, const QString& caminho) {
        QFile f(caminho);
        QByteArray bytes;
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
        chamadas.append({verbo, caminho, bytes});
        return true;
    }
};

// This holds one non-empty line of the progress log. The colour and weight are those of its first
// fragment. A fragment without its own foreground counts as black.
struct LinhaLogCartas {
    QString texto;
    QColor cor;
    bool negrito = false;
};

// Empty blocks are skipped, so blank separator lines in the log never count as entries.
QList<LinhaLogCartas> linhasLogCartas(QTextEdit* log) {
    QList<LinhaLogCartas> linhas;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty()) continue;
        LinhaLogCartas l{b.text(), Qt::black, false};
        // Only the first fragment is read, because of the break below. A line whose later words
        // are red but start in black counts as black.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.hasProperty(QTextFormat::ForegroundBrush)) l.cor = f.foreground().color();
            // A weight of QFont::Bold or heavier counts as bold.
            l.negrito = f.fontWeight() >= QFont::Bold;
            break;
        }
        linhas.append(l);
    }
    return linhas;
}

// The joined text is used in failure messages and in the checks that the password never shows in
// the log.
QString textoLogCartas(QTextEdit* log) {
    QStringList t;
    for (const LinhaLogCartas& l : linhasLogCartas(log))
        t << l.texto;
    return t.join('\n');
}

// The text and the colour must match on the same line. A red reason and a black line that merely
// quotes it are told apart.
bool logTemCartas(QTextEdit* log, const QString& trecho, const QColor& cor) {
    for (const LinhaLogCartas& l : linhasLogCartas(log))
        if (l.texto.contains(trecho) && l.cor == cor) return true;
    return false;
}

} // namespace

// The QTest data columns hold lists of fake rules, so the list type must be a registered metatype.
Q_DECLARE_METATYPE(QList<brexa::fakes::RegraFake>)

class TstExternoCartas : public QObject {
    Q_OBJECT

    BoundFixture m_fx;
    // The fake listens on loopback. init writes its port into brexa_nfe.parametros so the module
    // reaches it.
    FakeManagerEdoc m_fake;
    // This records every box the module shows. A new one is made per test in init, so counts never
    // carry over between tests.
    std::shared_ptr<RecordingMessageService> m_msgs;
    // While this scope lives, the module's boxes go to the recorder. cleanup resets it after each
    // test.
    std::unique_ptr<ScopedMessageService> m_escopoMsgs;
    // The shell is installed once for the whole suite, and its call list is cleared in init.
    std::shared_ptr<ShellCartas> m_shell;
    // This keeps the shell that was installed before, so cleanupTestCase can put it back.
    std::shared_ptr<ShellService> m_shellAnterior;

    // The query's single value is returned as text, so counts and concatenated rows are compared
    // as strings.
    QString sql(const QString& consulta) { return m_fx.m_tdb.value(consulta); }
    // A fixture statement that fails stops the test with the server's text.
    void exec(const QString& comando) {
        try {
            // A failing fixture statement throws. The exception text becomes the failure message
            // instead of aborting the run.
            m_fx.m_tdb.exec(comando);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }

    // These are the requests received on exactly this path, in arrival order. The query string is
    // not part of the path.
    QList<RequisicaoRegistrada> pedidos(const QByteArray& caminho) const {
        QList<RequisicaoRegistrada> r;
        for (const auto& p : m_fake.requisicoes())
            if (p.caminho == caminho) r << p;
        return r;
    }

    // The manager's usual answers; rules given first win.
    void regras(const QList<RegraFake>& antes = {}) {
        // Earlier rules are dropped first, so a failure set by one data row cannot reach the next
        // row.
        m_fake.limpaRegras();
        for (const RegraFake& r : antes)
            m_fake.adicionaRegra(r);
        // The note query answers with fields split by "|", matching the edoc_delimitador that init
        // stores. The fourth field is the situation AUTORIZADA.
        m_fake.adicionaRegra(
            regraCartas("GET", "/ManagerAPIWeb/nfe/consulta",
                        "135240000000001|" + kChaveCartas.toUtf8() +
                            "|Autorizado o uso da NF-e|AUTORIZADA|1|x@y.example||05/03/2024 10:01:00"));
        // A send is answered as authorised with protocol 135240000000777. envioAutorizado expects
        // that protocol in the browser and in the stored row.
        m_fake.adicionaRegra(
            regraCartas("POST", "/ManagerAPIWeb/nfe/envia",
                        "AUTORIZADA|135240000000777|135|Evento registrado e vinculado a NF-e"));
        m_fake.adicionaRegra(regraCartas("POST", "/ManagerAPIWeb/nfe/email", "OK"));
        // The PDF-mode print request must match this rule before the catch-all "OK" rule below.
        // Its answer names the download path that the PDF rule serves.
        m_fake.adicionaRegra(regraCartas("GET", "/ManagerAPIWeb/nfe/imprime", "{base}/download/cce.pdf",
                                         RespostaFake::Modo::Responde, "ModoImpressao=PDF"));
        m_fake.adicionaRegra(regraCartas("GET", "/ManagerAPIWeb/nfe/imprime", "OK"));
        // The download needs no cookie and serves the fake's sample PDF as application/pdf.
        // pdfEntregueAoShell expects exactly these bytes at the shell.
        RegraFake pdf = regraCartas("GET", "/download/cce.pdf", FakeManagerEdoc::pdfExemplo());
        pdf.exigeCookie = false;
        pdf.resposta.tipo = "application/pdf";
        m_fake.adicionaRegra(pdf);
    }

    // Opens the note's letters through the module's opener; `passo` runs on the browser.
    int abreCartas(const QVariant& idNota, std::function<void(TF_CartaCorrecaoEletronica*)> passo,
                   bool* abriu = nullptr) {
        // The poller must exist before the opener runs. The opener blocks inside the browser's
        // modal loop until the browser closes.
        NaJanelaCartas<TF_CartaCorrecaoEletronica> janela(passo);
        // abertura expects the number of the note's letters when the browser closes, and -1 when
        // the opener refuses the note.
        const int n = edoc_dialogs::AbreCartasCorrecao(idNota);
        // This reports whether the browser really came up, which is separate from the count
        // returned.
        if (abriu) *abriu = janela.rodou();
        return n;
    }

    // Types the letter in the detail form and presses OK as often as `passo` says.
    void novaCarta(TF_CartaCorrecaoEletronica* b,
                   std::function<void(TF_CartaCorrecaoEletronicaDetalhe*)> passo) {
        // The poller is created before the click, because B_Novo runs the detail form modally and
        // returns only after it closes.
        NaJanelaCartas<TF_CartaCorrecaoEletronicaDetalhe> janela(passo);
        b->B_Novo->click();
        // A failure here returns from novaCarta only. The caller's later checks then report the
        // missing letter.
        QVERIFY2(janela.rodou(), "the detail form did not open");
    }

    // The separators make the box texts readable in a failure message.
    QString boxes() const { return m_msgs->texts().join(QStringLiteral("\n---\n")); }
    // Only records of kind Message count. An empty `trecho` matches any box of that type, which
    // impressaoComFalha relies on.
    bool houveBox(MsgDlgType tipo, const QString& trecho) const {
        for (const auto& r : m_msgs->records())
            if (r.kind == RecordingMessageService::Record::Kind::Message && r.type == tipo &&
                r.text.contains(trecho))
                return true;
        return false;
    }
    // This looks at every record's text, whatever its kind or type.
    bool houveTexto(const QString& trecho) const {
        for (const QString& t : m_msgs->texts())
            if (t.contains(trecho)) return true;
        return false;
    }

    // The letter's PDF went to the shell once, whole, as <key>.pdf in the module's private folder.
    void pdfEntregueAoShell(const QString& verbo) {
        QCOMPARE(m_shell->chamadas.size(), 1);
        QCOMPARE(m_shell->chamadas[0].verbo, verbo);
        // The path is checked through QFileInfo and canonical paths on both sides. A temporary
        // folder reached through a symbolic link then still compares equal.
        const QFileInfo arquivo(m_shell->chamadas[0].caminho);
        QCOMPARE(arquivo.fileName(), kChaveCartas + ".pdf");
        QCOMPARE(arquivo.absoluteDir().canonicalPath(), QDir(PastaTemporariaPrivada()).canonicalPath());
        QCOMPARE(m_shell->chamadas[0].conteudo, FakeManagerEdoc::pdfExemplo());
    }

private slots:
    void initTestCase() {
        // The stations' zone, with its old DST-start days whose midnight does not exist.
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
        const quint16 porta = m_fake.inicia();
        // A port of 0 means the fake could not listen, and every later test would fail for that
        // reason.
        QVERIFY(porta != 0);
        m_fake.defineCookie(kCookieCartas);
        // These rows set up the cases: state 35 has a zone, 43 a NULL zone, 41 an empty one.
        // Entity 500 has two billing addresses and one commercial address. Entity 600 has only a
        // commercial address. The employee's padded username maps to entity 900, and
        // usuario_preferencias is keyed on that entity.
        exec(QStringLiteral(R"SQL(
            INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc, uf)
                 VALUES (1, 'EMPRESA TESTE LTDA', '12.345.678/0001-95', 'SP');
            INSERT INTO brexa_mat.estado (codigo_orgao_sefaz, uf, fuso_horario)
                 VALUES (35, 'SP', '-03:00'), (43, 'RS', NULL), (41, 'PR', '');
            INSERT INTO brexa_ven.entidade (id_entidade) VALUES (500), (600), (900);
            INSERT INTO brexa_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
                 VALUES (1, 500, 'FA', '%1'), (2, 500, 'CO', 'comercial@cliente.example'),
                        (3, 500, 'FA', '%2'), (4, 600, 'CO', 'so-comercial@outro.example');
            INSERT INTO brexa_rh.funcionario (username, id_entidade) VALUES (' operador ', 900);
        )SQL")
                 .arg(kEnderecoA, kEnderecoB));
        m_fx.bindAfter(QStringLiteral("SELECT 1"));
        m_shell = std::make_shared<ShellCartas>();
        // setShellService returns the shell it replaces. That shell is restored when the suite
        // ends.
        m_shellAnterior = setShellService(m_shell);
    }

    void cleanupTestCase() {
        setShellService(m_shellAnterior);
        m_fx.release();
    }

    // Every test starts from the same notes and letters, the usual answers and a fixed server clock.
    void init() {
        // Letters are deleted before notes, since the letters point at them. The sequence is set
        // to 1000 with is_called false, so the next letter gets id 1000, the id the checks look
        // up. In the SQL text, .arg(relogio, chave) fills %1 and %2; %3 is then the lowest marker
        // left, so .arg(port) fills it.
        exec(QStringLiteral(R"SQL(
            DELETE FROM brexa_nfe.nota_fiscal_cce;
            DELETE FROM brexa_nfe.nota_fiscal;
            DELETE FROM brexa.usuario_preferencias;
            DELETE FROM brexa.direito_usuario;
            DELETE FROM brexa.relogio_servidor;
            INSERT INTO brexa.relogio_servidor (fixo) VALUES ('%1');
            DELETE FROM brexa_nfe.parametros;
            INSERT INTO brexa_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                                              edoc_senha, edoc_delimitador)
                 VALUES (1, '127.0.0.1', %3, 'GRP', 'usr', 's3cr3t', '|');
            SELECT setval('brexa_nfe.sq_nota_fiscal_cce', 1000, false);
            INSERT INTO brexa_nfe.nota_fiscal (id_nota_fiscal, especie, serie, numero_documento, chave_acesso,
                   data_emissao, data_saida_entrada, id_entidade_dest, cnpj_cpf_dest, nome_dest, valor_total,
                   situacao, codigo_empresa, tipo_documento, uf)
            VALUES (101, 'NFE', '1', 1234, '%2', '2024-03-01 10:00:00', '2024-03-02 08:00:00', 500,
                    '98.765.432/0001-10', 'FORNECEDOR ÁGUA & CIA', 1234.56, 'A', 1, 0, 35),
                   (102, 'NFE', '1', 1235, '%2', '2024-03-01', '2024-03-02', 500, '', NULL, 10, 'C', 1, 0, 35),
                   (103, 'NFE', '1', 1236, '%2', '2024-03-01', '2024-03-02', 500, '1', 'CLIENTE', 10, 'A', 1, 1, 35),
                   (104, 'NFE', '1', 1237, '%2', '2024-03-01', '2024-03-02', 500, '1', 'X', 10, 'A', 1, 0, 43),
                   (105, 'NFE', '1', 1238, '%2', '2024-03-01', '2024-03-02', 500, '1', 'X', 10, 'A', 1, 0, 41),
                   (106, 'NFE', '1', 1239, '%2', '2024-03-01', '2024-03-02', 600, '1', 'X', 10, 'A', 1, 0, 35),
                   (2147483647, 'NFE', '1', 1, '%2', '2024-03-01', '2024-03-02', 500, '1', 'X', 10, 'A', 1, 0, 35),
                   (999999999999999999, 'NFE', '1', 1, '%2', '2024-03-01', '2024-03-02', 500, '1', 'X', 10, 'A', 1, 0, 35),
                   (9223372036854775807, 'NFE', '1', 1, '%2', '2024-03-01', '2024-03-02', 500, '1', 'X', 10, 'A', 1, 0, 35);
            INSERT INTO brexa_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento,
                   data_registro_evento, numero_protocolo, data_ultimo_email, usuario_ultimo_email)
            VALUES (11, 103, 'Primeira correção', 1, '2024-03-02 09:00:00', '135240000000011', NULL, NULL),
                   (12, 103, 'Segunda correção', 2, '2024-03-03 09:00:00', '135240000000012',
                    '2024-03-03 09:05:00', 'FULANO'),
                   (21, 106, 'Carta sem e-mail', 1, '2024-03-02 09:00:00', '135240000000021', NULL, NULL);
        )SQL")
                 .arg(kRelogioPadrao, kChaveCartas)
                 .arg(m_fake.porta()));
        // Each test starts with the usual answers, an empty request log, a fresh box recorder and
        // no shell calls.
        regras();
        m_fake.limpaRequisicoes();
        m_msgs = std::make_shared<RecordingMessageService>();
        m_escopoMsgs = std::make_unique<ScopedMessageService>(m_msgs);
        m_shell->chamadas.clear();
    }

    // Dropping the scope restores the previous message service before the next test installs its
    // own recorder.
    void cleanup() { m_escopoMsgs.reset(); }

    // --- Opening -------------------------------------------------------------------------------

    void abertura_data() {
        QTest::addColumn<QVariant>("idNota");
        QTest::addColumn<bool>("abre");
        QTest::addColumn<int>("cartas");
        QTest::addColumn<QString>("rotuloEntidade");
        QTest::addColumn<QString>("rotuloData");
        QTest::addColumn<int>("linhas");
        // Note 101 is an entry (tipo_documento 0), so the labels speak of supplier and entry date.
        // Note 103 is an outgoing note with letters 11 and 12. A note without letters still
        // reports one record, and its id is null.
        QTest::addRow("autorizada sem cartas, entrada") << QVariant(101) << true << 0 << "Código Fornecedor"
                                                        << "Data Entrada" << 1;
        QTest::addRow("autorizada com duas cartas, saída") << QVariant(103) << true << 2 << "Código Cliente"
                                                           << "Data Saída" << 2;
        QTest::addRow("cancelada") << QVariant(102) << false << -1 << ""
                                   << "" << 0;
        QTest::addRow("nota inexistente") << QVariant(424242) << false << -1 << ""
                                          << "" << 0;
        QTest::addRow("fatura sem NF-e") << QVariant(0) << false << -1 << ""
                                         << "" << 0;
        QTest::addRow("id nulo") << QVariant() << false << -1 << ""
                                 << "" << 0;
    }
    void abertura() {
        QFETCH(QVariant, idNota);
        QFETCH(bool, abre);
        QFETCH(int, cartas);
        QFETCH(QString, rotuloEntidade);
        QFETCH(QString, rotuloData);
        QFETCH(int, linhas);
        bool abriu = false;
        const int n = abreCartas(
            idNota,
            [&](TF_CartaCorrecaoEletronica* b) {
                QCOMPARE(b->windowTitle(), QStringLiteral("Carta de Correção Eletrônica "));
                // The "&" mnemonic markers are removed before the label text is compared.
                QCOMPARE(b->lblCodigoClienteFornecedor->text().remove('&'), rotuloEntidade);
                QCOMPARE(b->lblDataEntradaSaida->text().remove('&'), rotuloData);
                QCOMPARE(b->MainTable->recordCount(), linhas);
                QStringList titulos;
                auto* grade = b->cxGrid1DBTableView1;
                // Only visible columns count, so the list is what the clerk sees, in order.
                for (int c = 0; c < grade->model()->columnCount(); ++c)
                    if (grade->columnVisible(c))
                        titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
                QCOMPARE(titulos, (QStringList{"Id Evento", "Protocolo", "Registrado em", "Criado em",
                                               "Texto Correção", "Último Email"}));
                const bool temCartas = cartas > 0;
                // Print, e-mail again and preview, as buttons and as menu items, are enabled only
                // when the note has letters. New is always enabled.
                for (QToolButton* botao : {b->B_Print, b->B_Pesquisa_Principal, b->B_Filtro})
                    QVERIFY2(botao->isEnabled() == temCartas, qPrintable(botao->objectName()));
                for (QAction* item : {b->Filtro1, b->Preview1, b->Imprime1})
                    QVERIFY2(item->isEnabled() == temCartas, qPrintable(item->objectName()));
                QVERIFY(b->B_Novo->isEnabled());
                QVERIFY(!b->B_Altera->isVisible());
                QVERIFY(!b->B_Exclui->isVisible());
                QVERIFY(!b->B_Localiza->isVisible());
                QVERIFY(b->B_Pesquisa_Principal->isVisible());
                if (temCartas) {
                    // By event number; the e-mail text tells a letter never e-mailed.
                    b->MainTable->first();
                    // The first row is event 1 and the second is event 2, so rows come in event
                    // order. The EMAIL column stays blank until a letter is e-mailed.
                    QCOMPARE(b->MainTable->fieldByName("SEQUENCIAL_EVENTO").asInteger(), 1);
                    QVERIFY(b->MainTable->fieldByName("EMAIL").asString().trimmed().isEmpty());
                    QVERIFY(!b->MainTable->fieldByName("CRIACAO").asString().trimmed().isEmpty());
                    b->MainTable->next();
                    QCOMPARE(b->MainTable->fieldByName("SEQUENCIAL_EVENTO").asInteger(), 2);
                    QVERIFY(b->MainTable->fieldByName("EMAIL").asString().contains("FULANO"));
                } else {
                    QVERIFY(b->MainTable->fieldByName("ID_NOTA_FISCAL_CCE").isNull());
                }
                b->B_Sair->click();
            },
            &abriu);
        QCOMPARE(abriu, abre);
        QCOMPARE(n, cartas);
        if (!abre) {
            QCOMPARE(m_msgs->records().size(), 1);
            QCOMPARE(m_msgs->records().first().type, MsgDlgType::Warning);
            QCOMPARE(m_msgs->records().first().text, kAvisoNaoAutorizada);
        } else {
            QVERIFY2(m_msgs->records().isEmpty(), qPrintable(boxes()));
        }
        // Opening the browser alone never contacts the manager, whether or not it opens.
        QVERIFY(m_fake.requisicoes().isEmpty());
    }

    // The invoice browser reaches the letters through its registered opener.
    void aberturaPeloNavegadorDeNotas() {
        // The invoice browser's opener must be registered. For note 103 it must return that note's
        // two letters.
        QVERIFY(bool(invoices::telasNotaEntrada().gerenciarCCE));
        bool abriu = false;
        NaJanelaCartas<TF_CartaCorrecaoEletronica> janela([&](TF_CartaCorrecaoEletronica* b) {
            abriu = true;
            b->B_Sair->click();
        });
        QCOMPARE(int(invoices::telasNotaEntrada().gerenciarCCE(103)), 2);
        QVERIFY(abriu);
    }

    // Without the insert right no new letter can be written; the other commands stay.
    void direitos_data() {
        QTest::addColumn<int>("semInsercao");
        QTest::newRow("com direito") << 0;
        QTest::newRow("insercao negada") << 1;
    }
    void direitos() {
        QFETCH(int, semInsercao);
        // Update and delete are always denied. Only the insert right changes between the rows.
        exec(QStringLiteral("INSERT INTO brexa.direito_usuario (usuario, no_insert, no_update, no_delete) "
                            "VALUES ('OPERADOR', %1, 1, 1)")
                 .arg(semInsercao));
        int detalhesAbertos = 0;
        abreCartas(103, [&](TF_CartaCorrecaoEletronica* b) {
            QCOMPARE(b->B_Novo->isEnabled(), semInsercao == 0);
            QCOMPARE(b->Novo1->isEnabled(), semInsercao == 0);
            QVERIFY(b->B_Pesquisa_Principal->isEnabled());
            QVERIFY(b->B_Filtro->isEnabled());
            QVERIFY(b->B_Print->isEnabled());
            {
                NaJanelaCartas<TF_CartaCorrecaoEletronicaDetalhe> detalhe(
                    [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                        ++detalhesAbertos;
                        d->B_Sair->click();
                    });
                b->B_Novo->click();
            }
            {
                NaJanelaCartas<TF_CartaCorrecaoEletronicaDetalhe> detalhe(
                    [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                        ++detalhesAbertos;
                        d->B_Sair->click();
                    });
                b->Novo1->trigger();
            }
            b->B_Sair->click();
        });
        // Clicking or triggering a disabled control does nothing. Without the insert right no
        // detail form opens, and with it both routes open one.
        QCOMPARE(detalhesAbertos, semInsercao == 0 ? 2 : 0);
        QVERIFY(pedidos("/ManagerAPIWeb/nfe/envia").isEmpty());
    }

    // --- Sending a letter ------------------------------------------------------------------------

    void envioAutorizado_data() {
        QTest::addColumn<qint64>("idNota");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("enviado");
        QTest::addColumn<QString>("relogio");
        QTest::addColumn<int>("sequencia");
        QTest::addColumn<QString>("fuso");

        const QString simples = QStringLiteral("Corrige a quantidade do item 1 para 10 unidades");
        // The rows use note 101 (no letters yet, event 1) and note 103 (two letters, so event 3).
        QTest::addRow("simples") << qint64(101) << simples << simples << kRelogioPadrao << 1 << "-03:00";
        QTest::addRow("terceira carta da nota")
            << qint64(103) << simples << simples << kRelogioPadrao << 3 << "-03:00";
        // The typed and sent columns show the filter on the way out. For example, "Endereço" goes
        // as "Endereco" and "D'Ávila" as "DÁvila", while the stored text keeps the typing.
        QTest::addRow("acentos, cedilha e aspas")
            << qint64(101) << QStringLiteral("Endereço: \"Rua José D'Ávila\", nº 10 - AÇÚCAR")
            << QStringLiteral("Endereco: \"Rua José DÁvila\", n 10 - ACÚCAR") << kRelogioPadrao << 1
            << "-03:00";
        // The memo's line break goes out as two blanks.
        QTest::addRow("duas linhas") << qint64(101) << QStringLiteral("Linha um\nLinha dois")
                                     << QStringLiteral("Linha um  Linha dois") << kRelogioPadrao << 1
                                     << "-03:00";
        // The tab and the backslash are dropped; all other marks in this row pass.
        QTest::addRow("marcas aceitas, tab e barra invertida caem")
            << qint64(101) << QStringLiteral("<>!@#$%¨&*()_-+={}[]?;:,.|/\"~^´`\tC:\\pasta")
            << QStringLiteral("<>!@#$%¨&*()_-+={}[]?;:,.|/\"~^´`C:pasta") << kRelogioPadrao << 1 << "-03:00";
        QTest::addRow("campos do formulário no texto")
            << qint64(101) << QStringLiteral("valor=10&SeqEvento=9 + 5% %20")
            << QStringLiteral("valor=10&SeqEvento=9 + 5% %20") << kRelogioPadrao << 1 << "-03:00";
        // The emoji, a surrogate pair, is dropped. The blanks on both sides of it stay, which
        // leaves two blanks.
        QTest::addRow("caractere fora do plano básico cai")
            << qint64(101) << QStringLiteral("Correção \U0001F44D ok") << QStringLiteral("Correcão  ok")
            << kRelogioPadrao << 1 << "-03:00";
        QTest::addRow("brancos nas pontas")
            << qint64(101) << QStringLiteral("   Texto com brancos   ") << QStringLiteral("Texto com brancos")
            << kRelogioPadrao << 1 << "-03:00";
        // "ação " repeated 800 times is 4000 characters. trimmed drops the final blank, so 3999 go
        // out.
        QTest::addRow("4000 caracteres")
            << qint64(101) << QStringLiteral("ação ").repeated(800)
            << QStringLiteral("acão ").repeated(800).trimmed() << kRelogioPadrao << 1 << "-03:00";
        QTest::addRow("meia-noite do dia em que o horário de verão começou")
            << qint64(101) << simples << simples << QStringLiteral("2018-11-04 00:00:00") << 1 << "-03:00";
        // Notes 104 and 105 belong to states with a NULL and an empty zone. An empty `fuso` column
        // means the send carries no fuso field at all.
        QTest::addRow("fuso nulo") << qint64(104) << simples << simples << kRelogioPadrao << 1 << "";
        QTest::addRow("fuso vazio") << qint64(105) << simples << simples << kRelogioPadrao << 1 << "";
    }
    void envioAutorizado() {
        QFETCH(qint64, idNota);
        QFETCH(QString, digitado);
        QFETCH(QString, enviado);
        QFETCH(QString, relogio);
        QFETCH(int, sequencia);
        QFETCH(QString, fuso);
        // Each row sets its own server clock, so the midnight row can place the clock on the hour
        // the station's zone skips.
        exec(QStringLiteral("UPDATE brexa.relogio_servidor SET fixo = '%1'").arg(relogio));
        // The count before the send lets the check expect exactly one more letter (`antes + 1`).
        const int antes =
            sql(QStringLiteral("SELECT count(*) FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = %1")
                    .arg(idNota))
                .toInt();

        bool fechou = false;
        const int n = abreCartas(idNota, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                QVERIFY(d->cxMemoTextoCorrecao->toPlainText().isEmpty());
                d->cxMemoTextoCorrecao->setPlainText(digitado);
                d->B_Grava->click();
                // B_Grava runs the whole exchange before it returns: query, send, then the
                // e-mails. The form's visibility right after the click tells whether it closed.
                fechou = !d->isVisible();
                if (!fechou) qWarning("%s", qPrintable(textoLogCartas(d->logProgresso)));
                QVERIFY(logTemCartas(d->logProgresso, QStringLiteral("CCe enviada com sucesso!"), Qt::black));
                QVERIFY(logTemCartas(d->logProgresso, QStringLiteral("> XML enviado para "), Qt::black));
            });
            // Back on the browser: the new letter is the current row and its commands are on.
            QCOMPARE(b->MainTable->fieldByName("SEQUENCIAL_EVENTO").asInteger(), sequencia);
            QCOMPARE(b->MainTable->fieldByName("NUMERO_PROTOCOLO").asString(),
                     QStringLiteral("135240000000777"));
            QVERIFY(b->B_Print->isEnabled());
            QVERIFY(b->B_Filtro->isEnabled());
            QVERIFY(b->B_Pesquisa_Principal->isEnabled());
            // The clerk sees the server's day and hour, also where the station's zone skips it
            // (a date-time at midnight shows its date alone, as date-times always showed).
            auto* grade = b->cxGrid1DBTableView1;
            // The value is read from the grid's display at the DATA_REGISTRO_EVENTO column, so
            // what is checked is the text the clerk sees.
            const QString registrado =
                grade->model()
                    ->index(grade->currentIndex().row(), grade->columnOfField("DATA_REGISTRO_EVENTO"))
                    .data()
                    .toString();
            // The date is rebuilt from the clock text: characters 8–9 are the day, 5–6 the month,
            // 0–3 the year, and 11–15 are "HH:MM". A clock ending in "00:00:00" need not show its
            // time.
            QVERIFY2(
                registrado.contains(relogio.mid(8, 2) + "/" + relogio.mid(5, 2) + "/" + relogio.left(4)) &&
                    (relogio.endsWith(QStringLiteral("00:00:00")) || registrado.contains(relogio.mid(11, 5))),
                qPrintable(registrado));
            b->B_Sair->click();
        });
        QVERIFY2(fechou, qPrintable(boxes()));
        QCOMPARE(n, antes + 1);
        // Exactly one box appears, the success information. The e-mails that follow add no box of
        // their own.
        QCOMPARE(m_msgs->records().size(), 1);
        QCOMPARE(m_msgs->records().first().type, MsgDlgType::Information);
        QCOMPARE(m_msgs->records().first().text, kSucessoEnvio);

        // The manager was asked about the note, then got the letter, then the two e-mails.
        const auto consultas = pedidos("/ManagerAPIWeb/nfe/consulta");
        QCOMPARE(consultas.size(), 1);
        QCOMPARE(consultas[0].metodo, QByteArray("GET"));
        // The query asks for one row, names its fields, and filters on the key. The text is
        // compared whole, so order and spelling count.
        QCOMPARE(
            consultas[0].consulta,
            "limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao&"
            "Filtro=chave=" +
                kChaveCartas.toUtf8());
        QCOMPARE(consultas[0].cabecalho("Cookie"), kCookieCartas);

        const auto envios = pedidos("/ManagerAPIWeb/nfe/envia");
        QCOMPARE(envios.size(), 1);
        QCOMPARE(envios[0].metodo, QByteArray("POST"));
        QCOMPARE(envios[0].cabecalho("Cookie"), kCookieCartas);
        const QByteArray corpo = envios[0].corpo;
        // dhEvento is the server clock with "T" between date and time.
        QString dhEvento = relogio;
        dhEvento.replace(' ', 'T');
        QStringList nomes;
        for (const auto& c : camposCartas(corpo))
            nomes << c.first;
        // The field order is fixed. fuso appears only when the note's state has a non-empty zone,
        // and it comes before arquivo.
        QStringList esperados{"DOCUMENTO", "chavenota", "dhEvento", "orgao", "SeqEvento", "correcao", "lote"};
        if (!fuso.isEmpty()) esperados << "fuso";
        esperados << "arquivo";
        QCOMPARE(nomes, esperados);
        QCOMPARE(decodificaCartas(campoCartas(corpo, "DOCUMENTO")), QStringLiteral("CCE"));
        QCOMPARE(decodificaCartas(campoCartas(corpo, "chavenota")), kChaveCartas);
        QCOMPARE(decodificaCartas(campoCartas(corpo, "dhEvento")), dhEvento);
        // orgao is the state's codigo_orgao_sefaz from the fixture: 43 for note 104, 41 for note
        // 105, 35 for the others.
        const QString orgao = idNota == 104 ? "43" : idNota == 105 ? "41" : "35";
        QCOMPARE(decodificaCartas(campoCartas(corpo, "orgao")), orgao);
        QCOMPARE(decodificaCartas(campoCartas(corpo, "SeqEvento")), QString::number(sequencia));
        QCOMPARE(decodificaCartas(campoCartas(corpo, "correcao")), enviado);
        QCOMPARE(decodificaCartas(campoCartas(corpo, "lote")), QStringLiteral("0"));
        if (!fuso.isEmpty()) QCOMPARE(decodificaCartas(campoCartas(corpo, "fuso")), fuso);
        // arquivo repeats the same fields with plain values, joined by CRLF and escaped once as a
        // whole. Decoding it therefore gives the lines directly.
        QStringList linhas{"DOCUMENTO=CCE",
                           "chavenota=" + kChaveCartas,
                           "dhEvento=" + dhEvento,
                           "orgao=" + orgao,
                           "SeqEvento=" + QString::number(sequencia),
                           "correcao=" + enviado,
                           "lote=0"};
        if (!fuso.isEmpty()) linhas << "fuso=" + fuso;
        QCOMPARE(campoCartas(corpo, "arquivo"), codificaCartas(linhas.join(QStringLiteral("\r\n"))));

        // One row: the text as typed, the event number, the server's clock and the protocol.
        const QString linha = sql(
            QStringLiteral(
                "SELECT id_nota_fiscal_cce || '|' || sequencial_evento || '|' || "
                "to_char(data_registro_evento, 'YYYY-MM-DD HH24:MI:SS') || '|' || numero_protocolo || '|' || "
                "coalesce(xml, '<nulo>') || '|' || to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI:SS') || "
                "'|' || "
                "upper(usuario_ultimo_email) FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = %1 "
                "AND sequencial_evento = %2")
                .arg(idNota)
                .arg(sequencia));
        QCOMPARE(linha,
                 QStringLiteral("1000|%1|%2|135240000000777|<nulo>|%2|OPERADOR").arg(sequencia).arg(relogio));
        QString guardado = sql(QStringLiteral("SELECT texto_correcao FROM brexa_nfe.nota_fiscal_cce "
                                              "WHERE id_nota_fiscal_cce = 1000"));
        // The memo's line ends come back as CRLF from storage. After converting them, the stored
        // text must equal the typing, not the filtered copy that was sent.
        guardado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(guardado, digitado);

        // The XML went to every billing address and to no other.
        const auto emails = pedidos("/ManagerAPIWeb/nfe/email");
        QCOMPARE(emails.size(), 2);
        QSet<QString> destinatarios;
        for (const auto& e : emails) {
            QCOMPARE(e.cabecalho("Cookie"), kCookieCartas);
            // The body is escaped twice: each value on its own, then the CRLF-joined lines as a
            // whole. Decoding once gives six lines whose values are still escaped.
            const QString texto = decodificaCartas(e.corpo);
            const QStringList campos = texto.split(QStringLiteral("\r\n"));
            QCOMPARE(campos.size(), 6);
            QCOMPARE(campos[0], QStringLiteral("DOCUMENTO=CCE"));
            QVERIFY(campos[1].startsWith(QStringLiteral("EmailDestinatario=")));
            // "EmailDestinatario=" is 18 characters, so mid(18) leaves the escaped address, and a
            // second decode gives it plain.
            const QString endereco = decodificaCartas(campos[1].mid(18).toUtf8());
            destinatarios << endereco;
            QCOMPARE(
                e.corpo,
                codificaCartas(QStringList{
                    "DOCUMENTO=" + codificaCartas("CCE"), "EmailDestinatario=" + codificaCartas(endereco),
                    "ChaveNota=" + codificaCartas(kChaveCartas),
                    "Assunto=" + codificaCartas(QStringLiteral("Envio de Nota Fiscal Eletrônica")),
                    "Texto=" + codificaCartas(QStringLiteral("Segue em anexo o XML da Carta de "
                                                             "Correção Eletrônica")),
                    "AnexaPDF=" + codificaCartas("1")}
                                   .join(QStringLiteral("\r\n"))));
        }
        // Together the two e-mails must reach both billing addresses.
        QCOMPARE(destinatarios, (QSet<QString>{kEnderecoA, kEnderecoB}));
    }

    // The largest keys: the note's and the letter's own from its sequence come back as they went.
    void envioComMaioresIds_data() {
        // The sequence is set to idCarta, so the new letter takes that id. In the first row the
        // letter id 2147483648 is one past the 32-bit maximum.
        QTest::addColumn<qint64>("idNota");
        QTest::addColumn<qint64>("idCarta");
        QTest::addRow("maior inteiro de 32 bits") << qint64(2147483647) << qint64(2147483648LL);
        QTest::addRow("18 dígitos") << qint64(999999999999999999LL) << qint64(999999999999999999LL);
        QTest::addRow("maior inteiro de 64 bits")
            << qint64(9223372036854775807LL) << qint64(9223372036854775807LL);
    }
    void envioComMaioresIds() {
        QFETCH(qint64, idNota);
        QFETCH(qint64, idCarta);
        exec(QStringLiteral("SELECT setval('brexa_nfe.sq_nota_fiscal_cce', %1, false)").arg(idCarta));
        const int n = abreCartas(idNota, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Correção do peso bruto"));
                d->B_Grava->click();
            });
            // The id is compared as a string, so a value above 32 bits cannot be cut short by an
            // integer read.
            QCOMPARE(b->MainTable->fieldByName("ID_NOTA_FISCAL_CCE").asString(), QString::number(idCarta));
            b->B_Sair->click();
        });
        QCOMPARE(n, 1);
        QVERIFY2(houveBox(MsgDlgType::Information, kSucessoEnvio), qPrintable(boxes()));
        // The note's id and the letter's id must come back unchanged, and the letter must carry
        // the clock as its last e-mail time.
        QCOMPARE(sql(QStringLiteral("SELECT id_nota_fiscal_cce || '|' || id_nota_fiscal || '|' || "
                                    "coalesce(to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI:SS'), '<nulo>') "
                                    "FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = %1")
                         .arg(idNota)),
                 QStringLiteral("%1|%2|%3").arg(idCarta).arg(idNota).arg(kRelogioPadrao));
    }

    // A send that does not end authorised records nothing, tells the clerk why, keeps the text
    // and lets the clerk try again; the next try takes the event number from the table again.
    void envioComFalha_data() {
        QTest::addColumn<QList<RegraFake>>("falha");
        QTest::addColumn<bool>("chegouAoEnvio");
        QTest::addColumn<QString>("motivo");
        using M = RespostaFake::Modo;
        // In the first five rows the note query succeeds, so the send is reached. In the last
        // three the query itself fails. An empty `motivo` marks failures with no manager text:
        // silence, a dropped connection, HTTP 500.
        QTest::addRow("rejeitada com código")
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/envia",
                                            "REJEITADA|0|573|Rejeição: Duplicidade de evento")}
            << true << "Rejeição: Duplicidade de evento";
        QTest::addRow("exceção no envio")
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/envia",
                                            "EXCEPTION|EspdManNFeException|Falha ao assinar o evento")}
            << true << "Falha ao assinar o evento";
        QTest::addRow("sem resposta no tempo limite")
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/envia", "", M::Silencio)} << true
            << "";
        QTest::addRow("conexão derrubada no envio")
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/envia", "", M::DerrubaConexao)}
            << true << "";
        QTest::addRow("erro HTTP no envio")
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/envia", "Internal error", M::Responde,
                                            {}, 500)}
            << true << "";
        QTest::addRow("nota cancelada no gerenciador")
            << QList<RegraFake>{regraCartas("GET", "/ManagerAPIWeb/nfe/consulta",
                                            "0|" + kChaveCartas.toUtf8() +
                                                "|Cancelamento de NF-e homologado|CANCELADA")}
            << false << "Cancelamento de NF-e homologado";
        QTest::addRow("exceção na consulta")
            << QList<RegraFake>{regraCartas(
                   "GET", "/ManagerAPIWeb/nfe/consulta",
                   "EXCEPTION|EspdManNFeHandleNotFoundException|Documento não encontrado")}
            << false << "Documento não encontrado";
        QTest::addRow("conexão derrubada na consulta")
            << QList<RegraFake>{regraCartas("GET", "/ManagerAPIWeb/nfe/consulta", "", M::DerrubaConexao)}
            << false << "";
    }
    void envioComFalha() {
        QFETCH(QList<RegraFake>, falha);
        QFETCH(bool, chegouAoEnvio);
        QFETCH(QString, motivo);
        regras(falha);
        const QString texto = QStringLiteral("Correção: o CFOP correto é 1.102");
        bool ficouAberto = false;
        bool segundaFechou = false;
        const int n = abreCartas(101, [&](TF_CartaCorrecaoEletronica* b) {
            // The browser's client is given a 1500 ms time limit, so the silent row fails within
            // the test instead of waiting out the default.
            b->carta().cliente().defineTempoLimite(std::chrono::milliseconds(1500));
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(texto);
                d->B_Grava->click();
                ficouAberto = d->isVisible();
                // Nothing lost: the text is there, the controls are back, the reason is in red.
                QCOMPARE(d->cxMemoTextoCorrecao->toPlainText(), texto);
                QVERIFY(d->B_Grava->isEnabled());
                QVERIFY(d->B_Sair->isEnabled());
                QVERIFY(d->cxMemoTextoCorrecao->isEnabled());
                // The browser's getcStat stays empty after a failed send.
                QVERIFY(b->getcStat().isEmpty());
                if (!motivo.isEmpty()) {
                    // The reason may appear in red or black in the log, or only in a box. Any of
                    // these is accepted.
                    const bool emVermelho = logTemCartas(d->logProgresso, motivo, Qt::red) ||
                                            logTemCartas(d->logProgresso, motivo, Qt::black);
                    QVERIFY2(emVermelho || houveTexto(motivo), qPrintable(textoLogCartas(d->logProgresso)));
                }
                QVERIFY2(houveBox(MsgDlgType::Error, kErroTransmissaoCartas) || houveTexto(kErroTransmissaoCartas),
                         qPrintable(boxes()));
                QVERIFY(!houveTexto(kSucessoEnvio));
                // The manager's password never reaches the clerk.
                QVERIFY(!houveTexto(QStringLiteral("s3cr3t")));
                QVERIFY(!textoLogCartas(d->logProgresso).contains(QStringLiteral("s3cr3t")));
                QCOMPARE(sql("SELECT count(*) FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 101"),
                         QStringLiteral("0"));
                // The send is asked for only when the note query succeeded, and no e-mail follows
                // a failure.
                QCOMPARE(pedidos("/ManagerAPIWeb/nfe/envia").size(), chegouAoEnvio ? 1 : 0);
                QVERIFY(pedidos("/ManagerAPIWeb/nfe/email").isEmpty());

                // The clerk presses OK again once the manager answers.
                regras();
                m_msgs->clear();
                d->B_Grava->click();
                segundaFechou = !d->isVisible();
            });
            b->B_Sair->click();
        });
        QVERIFY(ficouAberto);
        QVERIFY2(segundaFechou, qPrintable(boxes()));
        QCOMPARE(n, 1);
        const auto envios = pedidos("/ManagerAPIWeb/nfe/envia");
        QVERIFY(!envios.isEmpty());
        // The retry still sends event 1, so the failed try kept no number.
        QCOMPARE(decodificaCartas(campoCartas(envios.last().corpo, "SeqEvento")), QStringLiteral("1"));
        QCOMPARE(sql("SELECT sequencial_evento || '|' || numero_protocolo FROM brexa_nfe.nota_fiscal_cce "
                     "WHERE id_nota_fiscal = 101"),
                 QStringLiteral("1|135240000000777"));
    }

    // The rejection's own lines: its text in red, the closing line with the code.
    void envioRejeitadoMostraCodigo() {
        regras({regraCartas("POST", "/ManagerAPIWeb/nfe/envia",
                            "REJEITADA|0|573|Rejeição: Duplicidade de evento")});
        abreCartas(101, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Correção qualquer do texto"));
                d->B_Grava->click();
                const QString log = textoLogCartas(d->logProgresso);
                QVERIFY2(
                    logTemCartas(d->logProgresso, QStringLiteral("Rejeição: Duplicidade de evento"), Qt::red),
                    qPrintable(log));
                // The rejection code appears on its own line, after "> ".
                QVERIFY2(log.contains(QStringLiteral("> 573")), qPrintable(log));
                QVERIFY2(logTemCartas(d->logProgresso, QStringLiteral("Falha no envio, CCe não registrada."),
                                      Qt::red),
                         qPrintable(log));
                // Every red line in the log is also bold.
                for (const LinhaLogCartas& l : linhasLogCartas(d->logProgresso))
                    if (l.cor == Qt::red) QVERIFY2(l.negrito, qPrintable(l.texto));
            });
            b->B_Sair->click();
        });
        QVERIFY(houveBox(MsgDlgType::Error, kErroTransmissaoCartas));
    }

    // An empty letter has nothing to correct: it is not sent nor recorded, and the clerk is told.
    void envioDeTextoVazio_data() {
        QTest::addColumn<QString>("digitado");
        QTest::newRow("vazio") << QString();
        QTest::newRow("só brancos e quebras") << QStringLiteral("   \n  \t ");
        // Each of these characters is dropped on the way out, so nothing remains to send.
        QTest::newRow("só caracteres que caem") << QStringLiteral("'\\º'");
    }
    void envioDeTextoVazio() {
        QFETCH(QString, digitado);
        abreCartas(101, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(digitado);
                d->B_Grava->click();
                QVERIFY(d->isVisible());
            });
            b->B_Sair->click();
        });
        QVERIFY(!m_msgs->records().isEmpty());
        QVERIFY(!houveTexto(kSucessoEnvio));
        QVERIFY(pedidos("/ManagerAPIWeb/nfe/envia").isEmpty());
        // The three letters from init are still the only ones.
        QCOMPARE(sql("SELECT count(*) FROM brexa_nfe.nota_fiscal_cce"), QStringLiteral("3"));
    }

    // The letter is registered; an e-mail that fails does not undo it, and the clerk is told to
    // send it again from the browser.
    void envioComEmailFalho_data() {
        QTest::addColumn<qint64>("idNota");
        QTest::addColumn<QList<RegraFake>>("falha");
        QTest::addColumn<QString>("motivo");
        // Note 106's recipient, entity 600, has no billing address, so no e-mail is attempted. The
        // note already has letter 21, so the count after sending is 2.
        QTest::addRow("destinatário sem e-mail de faturamento")
            << qint64(106) << QList<RegraFake>{} << kSemEmails;
        QTest::addRow("conexão derrubada no e-mail")
            << qint64(101)
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/email", "",
                                            RespostaFake::Modo::DerrubaConexao)}
            << QString();
        QTest::addRow("exceção no e-mail")
            << qint64(101)
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/email",
                                            "EXCEPTION|EspdManEmailException|Servidor SMTP recusou")}
            << QStringLiteral("Servidor SMTP recusou");
    }
    void envioComEmailFalho() {
        QFETCH(qint64, idNota);
        QFETCH(QList<RegraFake>, falha);
        QFETCH(QString, motivo);
        regras(falha);
        bool fechou = false;
        const int n = abreCartas(idNota, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Correção do endereço de entrega"));
                d->B_Grava->click();
                if (!motivo.isEmpty())
                    QVERIFY2(logTemCartas(d->logProgresso, motivo, Qt::red),
                             qPrintable(textoLogCartas(d->logProgresso)));
                fechou = !d->isVisible();
            });
            b->B_Sair->click();
        });
        QVERIFY(fechou);
        QCOMPARE(n, idNota == 106 ? 2 : 1);
        QVERIFY2(houveBox(MsgDlgType::Warning, kAvisoEmail), qPrintable(boxes()));
        for (const auto& r : m_msgs->records())
            QVERIFY2(!(r.type == MsgDlgType::Information && r.text.contains(kSucessoEnvio)),
                     qPrintable(boxes()));
        // The letter keeps its protocol, but data_ultimo_email stays null because no e-mail went
        // out.
        QCOMPARE(sql(QStringLiteral(
                     "SELECT numero_protocolo || '|' || coalesce(to_char(data_ultimo_email, 'YYYY'), "
                     "'<nulo>') FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce = 1000")),
                 QStringLiteral("135240000000777|<nulo>"));
    }

    // A delimiter of several characters cuts the answers as a single one does.
    void delimitadorDeVariosCaracteres() {
        // The answers below use "#;#". The send answer's reason holds a "|", which must not split
        // it.
        exec("UPDATE brexa_nfe.parametros SET edoc_delimitador = '#;#'");
        regras({regraCartas("GET", "/ManagerAPIWeb/nfe/consulta",
                            "1#;#" + kChaveCartas.toUtf8() + "#;#Autorizado o uso#;#AUTORIZADA#;#1"),
                regraCartas("POST", "/ManagerAPIWeb/nfe/envia",
                            "AUTORIZADA#;#135240000000888#;#135#;#Evento registrado | vinculado")});
        const int n = abreCartas(101, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Correção do volume transportado"));
                d->B_Grava->click();
            });
            b->B_Sair->click();
        });
        QCOMPARE(n, 1);
        QVERIFY2(houveBox(MsgDlgType::Information, kSucessoEnvio), qPrintable(boxes()));
        QCOMPARE(sql("SELECT numero_protocolo FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 101"),
                 QStringLiteral("135240000000888"));
    }

    // Settings that cannot make a request: nothing leaves, nothing is recorded, the clerk is told
    // which setting is missing, and the password is never shown.
    void configuracaoAusente_data() {
        // Each row removes one setting. The last row moves the parameters to company 2, so company
        // 1 has none, and no specific text is expected.
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("mensagem");
        QTest::addRow("host") << "edoc_host = NULL"
                              << "Host";
        QTest::addRow("porta") << "edoc_porta = NULL"
                               << "Porta";
        QTest::addRow("grupo vazio") << "edoc_grupo = ''"
                                     << "Grupo";
        QTest::addRow("usuário") << "edoc_usuario = NULL"
                                 << "Usuario";
        QTest::addRow("senha") << "edoc_senha = NULL"
                               << "Senha";
        QTest::addRow("delimitador") << "edoc_delimitador = NULL"
                                     << "Delimitador";
        QTest::addRow("empresa sem parâmetros") << "codigo_empresa = 2"
                                                << "";
    }
    void configuracaoAusente() {
        QFETCH(QString, ajuste);
        QFETCH(QString, mensagem);
        exec("UPDATE brexa_nfe.parametros SET " + ajuste);
        bool ficouAberto = false;
        const int n = abreCartas(101, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Correção da placa do veículo"));
                d->B_Grava->click();
                ficouAberto = d->isVisible();
                QVERIFY(d->B_Grava->isEnabled());
                const QString tudo = textoLogCartas(d->logProgresso) + boxes();
                if (!mensagem.isEmpty())
                    QVERIFY2(tudo.contains(mensagem, Qt::CaseInsensitive), qPrintable(tudo));
                QVERIFY(!tudo.contains(QStringLiteral("s3cr3t")));
            });
            b->B_Sair->click();
        });
        // The preview of a letter already registered fails in the same words.
        m_msgs->clear();
        // The preview of letter 11 on note 103 must fail the same way: exactly one error box and
        // no request.
        abreCartas(103, [&](TF_CartaCorrecaoEletronica* b) {
            b->B_Filtro->click();
            b->B_Sair->click();
        });
        QCOMPARE(m_msgs->records().size(), 1);
        QCOMPARE(m_msgs->records().first().type, MsgDlgType::Error);
        if (!mensagem.isEmpty())
            QVERIFY2(boxes().contains(mensagem, Qt::CaseInsensitive), qPrintable(boxes()));
        QVERIFY(!boxes().contains(QStringLiteral("s3cr3t")));
        QVERIFY(ficouAberto);
        // Note 101 ends with no letter, and no request or shell call happened in either part.
        QCOMPARE(n, 0);
        QVERIFY(m_fake.requisicoes().isEmpty());
        QVERIFY(m_shell->chamadas.isEmpty());
        QCOMPARE(sql("SELECT count(*) FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 101"),
                 QStringLiteral("0"));
    }

    // A text longer than the letter's column is never announced as registered: either it does
    // not leave, or the clerk gets the protocol the manager gave it.
    void textoAcimaDaColuna() {
        // This is one character more than the 4000 of the longest row in envioAutorizado.
        const QString texto = QStringLiteral("x").repeated(4001);
        abreCartas(101, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(texto);
                d->B_Grava->click();
                QVERIFY(d->isVisible());
                QCOMPARE(d->cxMemoTextoCorrecao->toPlainText(), texto);
                // If the send did go out, the protocol from the usual answer must be shown
                // somewhere.
                if (!pedidos("/ManagerAPIWeb/nfe/envia").isEmpty()) {
                    const QString tudo = textoLogCartas(d->logProgresso) + boxes();
                    QVERIFY2(tudo.contains(QStringLiteral("135240000000777")), qPrintable(tudo));
                }
            });
            b->B_Sair->click();
        });
        QVERIFY(!m_msgs->records().isEmpty());
        QVERIFY(!houveTexto(kSucessoEnvio));
    }

    // While the manager has not answered, the letter cannot be sent a second time.
    void envioNaoSeRepete() {
        // The send's answer is delayed by 600 ms, which leaves the form waiting while the request
        // is in flight.
        RegraFake lenta = regraCartas("POST", "/ManagerAPIWeb/nfe/envia",
                                      "AUTORIZADA|135240000000777|135|Evento registrado e vinculado a NF-e",
                                      RespostaFake::Modo::Lenta);
        lenta.resposta.atrasoMs = 600;
        regras({lenta});
        // Both flags start true, so the checks fail if the request handler never runs.
        bool gravaDuranteEnvio = true;
        bool memoDuranteEnvio = true;
        abreCartas(101, [&](TF_CartaCorrecaoEletronica* b) {
            novaCarta(b, [&](TF_CartaCorrecaoEletronicaDetalhe* d) {
                d->cxMemoTextoCorrecao->setPlainText(QStringLiteral("Correção do peso líquido"));
                // The form is the connection's context, so the connection ends with the form. When
                // the send arrives, the handler records whether the controls are enabled and
                // presses OK twice, by mouse and by click(). A disabled button ignores both.
                connect(&m_fake, &FakeManagerEdoc::requisicaoRecebida, d,
                        [&, d](const RequisicaoRegistrada& r) {
                            if (r.caminho != "/ManagerAPIWeb/nfe/envia") return;
                            gravaDuranteEnvio = d->B_Grava->isEnabled();
                            memoDuranteEnvio = d->cxMemoTextoCorrecao->isEnabled();
                            QTest::mouseClick(d->B_Grava, Qt::LeftButton);
                            d->B_Grava->click();
                        });
                d->B_Grava->click();
            });
            b->B_Sair->click();
        });
        QVERIFY(!gravaDuranteEnvio);
        QVERIFY(!memoDuranteEnvio);
        // Exactly one send and one stored letter, whatever was pressed while waiting.
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/envia").size(), 1);
        QCOMPARE(sql("SELECT count(*) FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 101"),
                 QStringLiteral("1"));
    }

    // --- E-mail again -----------------------------------------------------------------------------

    void reenvioEmail_data() {
        QTest::addColumn<qint64>("idNota");
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QList<RegraFake>>("falha");
        QTest::addColumn<int>("emails");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("carimba");
        // The buttons travel as ints in the data columns and are cast back to MsgDlgBtn in
        // reenvioEmail.
        const int sim = int(MsgDlgBtn::Yes), nao = int(MsgDlgBtn::No);
        const QString ok = QStringLiteral("XML da Carta de Correção Eletrônica enviado com sucesso para o "
                                          "Destinatário da NFe!");
        // B_Pesquisa_Principal and the Filtro1 menu item send the XML again. Note 103 has two
        // billing addresses, so two e-mails go out. After a failure only one e-mail is attempted.
        QTest::addRow("confirmado") << qint64(103) << false << sim << QList<RegraFake>{} << 2 << ok << true;
        QTest::addRow("confirmado pelo menu")
            << qint64(103) << true << sim << QList<RegraFake>{} << 2 << ok << true;
        QTest::addRow("recusado") << qint64(103) << false << nao << QList<RegraFake>{} << 0 << QString()
                                  << false;
        QTest::addRow("destinatário sem e-mail de faturamento")
            << qint64(106) << false << sim << QList<RegraFake>{} << 0 << kSemEmails << false;
        QTest::addRow("conexão derrubada")
            << qint64(103) << false << sim
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/email", "",
                                            RespostaFake::Modo::DerrubaConexao)}
            << 1 << QStringLiteral("Problemas ao reenviar e-mail!") << false;
        QTest::addRow("exceção do gerenciador")
            << qint64(103) << false << sim
            << QList<RegraFake>{regraCartas("POST", "/ManagerAPIWeb/nfe/email",
                                            "EXCEPTION|EspdManEmailException|Servidor SMTP recusou")}
            << 1 << QStringLiteral("Servidor SMTP recusou") << false;
    }
    void reenvioEmail() {
        QFETCH(qint64, idNota);
        QFETCH(bool, viaMenu);
        QFETCH(int, resposta);
        QFETCH(QList<RegraFake>, falha);
        QFETCH(int, emails);
        QFETCH(QString, caixa);
        QFETCH(bool, carimba);
        regras(falha);
        // This sets the recorder's answer to the confirmation question.
        m_msgs->answer(MsgDlgBtn(resposta));
        // The first letter by event number is 11 for note 103 and 21 for note 106.
        const int idCarta = idNota == 103 ? 11 : 21;
        abreCartas(idNota, [&](TF_CartaCorrecaoEletronica* b) {
            b->MainTable->first();
            QCOMPARE(b->MainTable->fieldByName("ID_NOTA_FISCAL_CCE").asInteger(), idCarta);
            if (viaMenu)
                b->Filtro1->trigger();
            else
                b->B_Pesquisa_Principal->click();
            // The browser stays on the letter that was e-mailed, with the e-mail's text when sent.
            QCOMPARE(b->MainTable->fieldByName("ID_NOTA_FISCAL_CCE").asInteger(), idCarta);
            // The EMAIL column fills only when the letter was stamped.
            QCOMPARE(b->MainTable->fieldByName("EMAIL").asString().trimmed().isEmpty(), !carimba);
            b->B_Sair->click();
        });
        QVERIFY(!m_msgs->records().isEmpty());
        QCOMPARE(m_msgs->records().first().type, MsgDlgType::Confirmation);
        QCOMPARE(m_msgs->records().first().text,
                 QStringLiteral("Deseja reenviar XML da Carta de Correção Eletrônica ?"));
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/email").size(), emails);
        // The confirmation is always the first record. At most one result box follows it.
        if (caixa.isEmpty()) {
            QCOMPARE(m_msgs->records().size(), 1);
        } else {
            QCOMPARE(m_msgs->records().size(), 2);
            QVERIFY2(m_msgs->records().last().text.contains(caixa), qPrintable(boxes()));
        }
        if (carimba) {
            const QString ultimo = decodificaCartas(pedidos("/ManagerAPIWeb/nfe/email").last().corpo)
                                       .section(QStringLiteral("\r\n"), 1, 1)
                                       .mid(18);
            QCOMPARE(m_msgs->records().last().type, MsgDlgType::Information);
            QVERIFY2(
                m_msgs->records().last().text.endsWith("Enviada para: " + decodificaCartas(ultimo.toUtf8())),
                qPrintable(boxes()));
        } else if (!caixa.isEmpty()) {
            QCOMPARE(m_msgs->records().last().type, MsgDlgType::Error);
            QVERIFY(!houveTexto(QStringLiteral("enviado com sucesso")));
        }
        // Only the current letter is stamped, with the server's clock and the user.
        QCOMPARE(sql(QStringLiteral(
                         "SELECT coalesce(to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI:SS') || '|' || "
                         "upper(usuario_ultimo_email), '<nulo>') FROM brexa_nfe.nota_fiscal_cce "
                         "WHERE id_nota_fiscal_cce = %1")
                         .arg(idCarta)),
                 carimba ? kRelogioPadrao + "|OPERADOR" : QStringLiteral("<nulo>"));
        // Letter 12 keeps its earlier stamp, so only the current row is touched.
        QCOMPARE(
            sql("SELECT to_char(data_ultimo_email, 'YYYY-MM-DD HH24:MI:SS') || '|' || usuario_ultimo_email "
                "FROM brexa_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce = 12"),
            QStringLiteral("2024-03-03 09:05:00|FULANO"));
    }

    // --- Preview ------------------------------------------------------------------------------

    void visualizacao_data() {
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<QList<RegraFake>>("falha");
        QTest::addColumn<bool>("abre");
        QTest::addRow("pdf baixado e aberto") << false << QList<RegraFake>{} << true;
        QTest::addRow("pelo menu") << true << QList<RegraFake>{} << true;
        // Placed before the usual rules, this rule answers the download with HTML instead of the
        // PDF.
        RegraFake html = regraCartas("GET", "/download/cce.pdf", "<html>erro</html>");
        html.exigeCookie = false;
        QTest::addRow("endereço que não dá um PDF") << false << QList<RegraFake>{html} << false;
        QTest::addRow("conexão derrubada")
            << false
            << QList<RegraFake>{regraCartas("GET", "/ManagerAPIWeb/nfe/imprime", "",
                                            RespostaFake::Modo::DerrubaConexao)}
            << false;
        QTest::addRow("exceção do gerenciador")
            << false
            << QList<RegraFake>{regraCartas("GET", "/ManagerAPIWeb/nfe/imprime",
                                            "EXCEPTION|EspdManNFeException|Evento não encontrado")}
            << false;
    }
    void visualizacao() {
        QFETCH(bool, viaMenu);
        QFETCH(QList<RegraFake>, falha);
        QFETCH(bool, abre);
        regras(falha);
        abreCartas(103, [&](TF_CartaCorrecaoEletronica* b) {
            if (viaMenu)
                b->Preview1->trigger();
            else
                b->B_Filtro->click();
            b->B_Sair->click();
        });
        const auto imprime = pedidos("/ManagerAPIWeb/nfe/imprime");
        QCOMPARE(imprime.size(), 1);
        // A preview always asks for a PDF by URL, even when the download later fails.
        QCOMPARE(imprime[0].consulta,
                 "DOCUMENTO=CCE&ChaveNota=" + kChaveCartas.toUtf8() + "&url=1&ModoImpressao=PDF");
        QCOMPARE(imprime[0].cabecalho("Cookie"), kCookieCartas);
        if (abre) {
            QVERIFY2(m_msgs->records().isEmpty(), qPrintable(boxes()));
            pdfEntregueAoShell(QStringLiteral("open"));
        } else {
            QVERIFY(m_shell->chamadas.isEmpty());
            QCOMPARE(m_msgs->records().size(), 1);
            QCOMPARE(m_msgs->records().first().type, MsgDlgType::Error);
        }
    }

    // --- Print form -----------------------------------------------------------------------------

    void impressao_data() {
        QTest::addColumn<QString>("preferencia"); // "" none; else "flag|printer"
        QTest::addColumn<QString>("lista");
        QTest::addColumn<int>("escolha"); // -1 keeps what the form selected
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<QString>("selecionado");
        QTest::addColumn<QByteArray>("impressora"); // as sent; null: the PDF road
        // "A; B;;C;" becomes A, B, C: blanks around names are trimmed and empty entries are
        // dropped.
        const QString lista = QStringLiteral("A; B;;C;");
        const QStringList abc{"A", "B", "C"};
        // A preferred printer in the list is selected and sent by name. One not in the list leaves
        // the first entry selected. The first entry goes out as an empty Impressora, as the row
        // choosing index 0 shows.
        QTest::addRow("preferida na lista") << "1|C" << lista << -1 << true << abc << "C" << QByteArray("C");
        QTest::addRow("preferida fora da lista")
            << "1|Z" << lista << -1 << true << abc << "A" << QByteArray("");
        QTest::addRow("primeira é a padrão do gerenciador")
            << "1|C" << lista << 0 << true << abc << "C" << QByteArray("");
        // A blank is sent as "+". In the next row accents, "/" and "º" go as UTF-8 escapes.
        QTest::addRow("nome com branco")
            << "1|Impressora Fiscal 2"
            << "Padrão;Impressora Fiscal 2;" << -1 << true << QStringList{"Padrão", "Impressora Fiscal 2"}
            << "Impressora Fiscal 2" << QByteArray("Impressora+Fiscal+2");
        QTest::addRow("nome com acento e barra")
            << "1|Expedição/2º andar"
            << "Padrão;Expedição/2º andar" << -1 << true << QStringList{"Padrão", "Expedição/2º andar"}
            << "Expedição/2º andar" << QByteArray("Expedi%C3%A7%C3%A3o%2F2%C2%BA+andar");
        // Without a preference, or with the flag 0, the checkbox is off, the combo is hidden, and
        // the letter goes the PDF road to the shell's "print" verb.
        QTest::addRow("sem preferências")
            << "" << lista << -1 << false << QStringList{} << "" << QByteArray();
        QTest::addRow("preferência desligada")
            << "0|C" << lista << -1 << false << QStringList{} << "" << QByteArray();
    }
    void impressao() {
        QFETCH(QString, preferencia);
        QFETCH(QString, lista);
        QFETCH(int, escolha);
        QFETCH(bool, marcado);
        QFETCH(QStringList, itens);
        QFETCH(QString, selecionado);
        QFETCH(QByteArray, impressora);
        exec(QStringLiteral("UPDATE brexa_nfe.parametros SET impressoras_edoc = '%1'").arg(lista));
        // section('|', 1) keeps everything after the first bar as the printer name.
        if (!preferencia.isEmpty())
            exec(QStringLiteral(
                     "INSERT INTO brexa.usuario_preferencias (id_usuario_preferencias, id_entidade, "
                     "utiliza_impressao_edoc, impressora) VALUES (1, 900, %1, '%2')")
                     .arg(preferencia.section('|', 0, 0), preferencia.section('|', 1)));
        bool abriu = false;
        abreCartas(103, [&](TF_CartaCorrecaoEletronica* b) {
            NaJanelaCartas<TF_CartaCorrecaoEletronicaImpressao> janela(
                [&](TF_CartaCorrecaoEletronicaImpressao* f) {
                    abriu = true;
                    QCOMPARE(f->windowTitle(), QStringLiteral("Carta de Correção Eletrônica - Impressão"));
                    QCOMPARE(f->CheckUtilizaImpressaoEdoc->isChecked(), marcado);
                    QCOMPARE(f->ComboBoxImpressoras->isVisible(), marcado);
                    QStringList vistos;
                    for (int i = 0; i < f->ComboBoxImpressoras->count(); ++i)
                        vistos << f->ComboBoxImpressoras->itemText(i);
                    if (marcado) {
                        QCOMPARE(vistos, itens);
                        QCOMPARE(f->ComboBoxImpressoras->currentText(), selecionado);
                    }
                    // -1 leaves the form's own selection; any other value picks that entry before
                    // printing.
                    if (escolha >= 0) f->ComboBoxImpressoras->setCurrentIndex(escolha);
                    f->B_Print->click();
                });
            b->B_Print->click();
            b->B_Sair->click();
        });
        QVERIFY(abriu);
        const auto imprime = pedidos("/ManagerAPIWeb/nfe/imprime");
        QCOMPARE(imprime.size(), 1);
        QCOMPARE(imprime[0].cabecalho("Cookie"), kCookieCartas);
        if (impressora.isNull()) {
            QCOMPARE(imprime[0].consulta,
                     "DOCUMENTO=CCE&ChaveNota=" + kChaveCartas.toUtf8() + "&url=1&ModoImpressao=PDF");
            pdfEntregueAoShell(QStringLiteral("print"));
        } else {
            // The printer road's query is compared whole, in its own field order, with one copy
            // and no URL.
            QCOMPARE(imprime[0].consulta, "DOCUMENTO=CCE&ChaveNota=" + kChaveCartas.toUtf8() + "&Impressora=" +
                                              impressora + "&ModoImpressao=Impressora&quantidade=1&Url=0");
            QVERIFY(m_shell->chamadas.isEmpty());
        }
        // Both roads end with the same single information box.
        QCOMPARE(m_msgs->records().size(), 1);
        QCOMPARE(m_msgs->records().first().type, MsgDlgType::Information);
        QCOMPARE(m_msgs->records().first().text, kImpresso);
    }

    // A print that did not happen is never announced as printed.
    void impressaoComFalha_data() {
        QTest::addColumn<bool>("pelaImpressoraDoGerenciador");
        QTest::addColumn<QList<RegraFake>>("falha");
        QTest::addRow("conexão derrubada, impressora do gerenciador")
            << true
            << QList<RegraFake>{
                   regraCartas("GET", "/ManagerAPIWeb/nfe/imprime", "", RespostaFake::Modo::DerrubaConexao)};
        QTest::addRow("conexão derrubada, PDF")
            << false
            << QList<RegraFake>{
                   regraCartas("GET", "/ManagerAPIWeb/nfe/imprime", "", RespostaFake::Modo::DerrubaConexao)};
        RegraFake html = regraCartas("GET", "/download/cce.pdf", "<html>erro</html>");
        html.exigeCookie = false;
        QTest::addRow("download que não é PDF") << false << QList<RegraFake>{html};
        QTest::addRow("gerenciador responde com exceção")
            << true
            << QList<RegraFake>{regraCartas("GET", "/ManagerAPIWeb/nfe/imprime",
                                            "EXCEPTION|EspdManPrinterException|Impressora C não encontrada")};
    }
    void impressaoComFalha() {
        QFETCH(bool, pelaImpressoraDoGerenciador);
        QFETCH(QList<RegraFake>, falha);
        regras(falha);
        // The preference names printer C. The flag chooses the manager's printer road when 1 and
        // the PDF road when 0.
        exec("UPDATE brexa_nfe.parametros SET impressoras_edoc = 'A;C'");
        exec(QStringLiteral("INSERT INTO brexa.usuario_preferencias (id_usuario_preferencias, id_entidade, "
                            "utiliza_impressao_edoc, impressora) VALUES (1, 900, %1, 'C')")
                 .arg(pelaImpressoraDoGerenciador ? 1 : 0));
        abreCartas(103, [&](TF_CartaCorrecaoEletronica* b) {
            NaJanelaCartas<TF_CartaCorrecaoEletronicaImpressao> janela(
                [&](TF_CartaCorrecaoEletronicaImpressao* f) { f->B_Print->click(); });
            b->B_Print->click();
            b->B_Sair->click();
        });
        QCOMPARE(pedidos("/ManagerAPIWeb/nfe/imprime").size(), 1);
        QVERIFY(m_shell->chamadas.isEmpty());
        QVERIFY2(!houveTexto(kImpresso), qPrintable(boxes()));
        // Any error box will do here, since the text passed in is empty.
        QVERIFY2(houveBox(MsgDlgType::Error, QString()), qPrintable(boxes()));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and modal loops need. The class is declared
// in this .cpp, so its moc output is included below.
QTEST_MAIN(TstExternoCartas)
#include "tst_externo_cartas.moc"
