// CNAB remittance and return files of banks 341, 653 and 104 as the bank reads them, the
// collection report as the clerk reads it, and the registration client on the wire.

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"
#include "bankslips/geracao/CobreBemX.h"
#include "base/Abort.h"
#include "bankslips/registro/UPlugBoleto.h"

#include "FakePlugBoleto.h"
#include "boundfixture.h"
#include "db/query.h"
#include "dialogs/RecordingMessages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace brexa::bankslips;

namespace tstExternoCnab {

// Amounts are written in cents: reais(123456) is R$ 1.234,56, which the 400 remittance writes as
// 0000000123456 from position 127.
Currency reais(qint64 centavos) { return Currency::fromCents(centavos); }

// Digits with weights 2..9 from the right; 11 minus the remainder, 0 for remainders 0 and 1.
QString dvModulo11(const QString& v) {
    // Example with "01234000000056789" (agency 01234 and account 000000056789): 9·2 + 8·3 + 7·4 +
    // 6·5 + 5·6 + 4·6 + 3·7 + 2·8 + 1·9 = 200, 200 % 11 = 2, so the digit is 9.
    int soma = 0, peso = 2;
    for (int i = v.size() - 1; i >= 0; --i) {
        soma += v.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // d reaches 10 or 11 only for remainders 1 and 0, and both become 0.
    const int d = 11 - soma % 11;
    return QString::number(d >= 10 ? 0 : d);
}

// A legal-person beneficiary registers a title to a natural-person payer. Many values come back at
// fixed positions in the remessaCampos rows, so changing one here moves expectations there.
TgbTitulo tituloBase(const QString& banco) {
    TgbTitulo t;
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Cedente.Nome = QStringLiteral("Frigorífico São João Ltda");
    t.Cedente.CodigoCedente = QStringLiteral("123456");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("7");
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("5");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("56789");
    t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("0");
    t.SeuNumero = QStringLiteral("NF123-1");
    t.NossoNumero = QStringLiteral("12345678");
    t.Carteira = QStringLiteral("109");
    t.NumeroDocumento = QStringLiteral("123/1");
    // The entry occurrence: the 341/653 detail writes it as "I01" at positions 108-110, and the
    // 240 segment P writes movement code 01.
    t.TipoOcorrencia = toRemessaRegistrar;
    t.DataVencimento = QDate(2024, 5, 10);
    t.DataDocumento = QDate(2024, 4, 10);
    // 123456 cents is the value; 41 cents of interest lands in the 13-place field at 161, and 1000
    // cents of abatement in the field at 206.
    t.ValorDocumento = reais(123456);
    t.ValorMoraJuros = reais(41);
    t.DataMoraJuros = QDate(2024, 5, 10);
    t.ValorAbatimento = reais(1000);
    t.EspecieDocumento = edDuplicataMercantil;
    // Aceite sim is written as "A" after the species code ("01A" in the 400 detail, "02A" in
    // segment P).
    t.AceiteDocumento = adSim;
    t.EmissaoBoleto = ebClienteEmite;
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
    t.Sacado.Nome = QStringLiteral("José da Conceição");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Acácias");
    t.Sacado.Endereco.Numero = QStringLiteral("100");
    t.Sacado.Endereco.Complemento = QStringLiteral("Apto 2");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    // A five-digit CEP: the 400 detail writes "80010000" and segment Q writes "80010000", so it is
    // filled with zeros to eight places.
    t.Sacado.Endereco.CEP = QStringLiteral("80010");
    t.Sacado.Endereco.Cidade = QStringLiteral("Curitiba");
    t.Sacado.Endereco.Estado = QStringLiteral("PR");
    return t;
}

// A second title that takes the other branch of many fields: baixa occurrence, receipt species, no
// aceite, a one-cent value, a dated discount, a fractional IOF, a legal-person payer with an
// accented name, and a one-letter state.
TgbTitulo tituloDois(const QString& banco) {
    TgbTitulo t = tituloBase(banco);
    t.SeuNumero = QStringLiteral("NF124-2");
    t.NossoNumero = QStringLiteral("87654321");
    t.NumeroDocumento = QStringLiteral("124/2");
    t.TipoOcorrencia = toRemessaBaixar;
    t.EspecieDocumento = edRecibo;
    t.AceiteDocumento = adNao;
    // One cent: the 400 detail must write 0000000000001 at 127, so no minimum amount is enforced.
    t.ValorDocumento = reais(1);
    t.ValorMoraJuros = Currency();
    t.ValorAbatimento = Currency();
    t.DataDesconto = QDate(2024, 5, 5);
    t.ValorDesconto = reais(550);
    t.ValorIOF = Currency::fromRaw(123); // 0,0123: one cent
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("98765432000198");
    t.Sacado.Nome = QStringLiteral("Açougue Irmãos Ávila");
    // A one-letter state, which the 400 detail writes as " S" at 350, right-aligned in its two
    // places.
    t.Sacado.Endereco.Estado = QStringLiteral("S");
    return t;
}

// linhas is empty both when generation refused (erro holds the message) and when it returned false
// (erro empty). bytes keeps the raw file, so terminators can be checked.
struct Arquivo {
    QStringList linhas;
    QByteArray bytes;
    QString erro;
};

// Writes the remittance of the two titles to a file and reads its lines back as the bank would.
Arquivo remessa(const QString& banco, TLayoutArquivo layout, TTipoMovimento mov, const QString& pasta,
                const QList<TgbTitulo>& titulos = {}) {
    TgbCobranca c;
    // One file name per bank code: rows of the same bank reuse it and overwrite the last file,
    // while rows of different banks keep separate files.
    c.NomeArquivo = pasta + QStringLiteral("/remessa_") + banco + QStringLiteral(".txt");
    c.LayoutArquivo = layout;
    c.TipoMovimento = mov;
    // File number 27 and this exact time are read back by rows: "00027" at 390 of the 104 400
    // header, "000027" and "143015" in the 240 header, and "030524"-style dates in the 400
    // headers.
    c.NumeroArquivo = 27;
    c.DataArquivo = QDateTime(QDate(2024, 5, 3), QTime(14, 30, 15), Qt::UTC);
    // With no titles given, the two standard titles go in, base first, so detail 1 is tituloBase
    // and detail 2 is tituloDois.
    if (titulos.isEmpty()) {
        c.Titulos.Add(tituloBase(banco));
        c.Titulos.Add(tituloDois(banco));
    } else {
        for (const auto& t : titulos) c.Titulos.Add(t);
    }
    Arquivo a;
    try {
        // A false return leaves an empty Arquivo with no error text. An EgbErro is kept in erro
        // and also logged, so a failing row shows the engine's message.
        if (!c.GerarRemessa()) return a;
    } catch (const EgbErro& e) {
        a.erro = e.Mensagem();
        qWarning("%s", qPrintable(a.erro));
        return a;
    }
    QFile f(c.NomeArquivo);
    if (!f.open(QIODevice::ReadOnly)) return a;
    a.bytes = f.readAll();
    QByteArray corpo = a.bytes;
    // The final CR LF is dropped before splitting, so four records give four lines and no trailing
    // empty one.
    if (corpo.endsWith("\r\n")) corpo.chop(2);
    // Each line loses its CR and is decoded as Latin-1, so one character is one byte and widths
    // count bytes, as the bank's layout does.
    for (const QByteArray& l : corpo.split('\n')) a.linhas << QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
    return a;
}

// Positions are 1-based like the layouts: campo(l, 9, 6) covers record positions 9 to 14, that is
// l.mid(8, 6).
QString campo(const QString& linha, int pos, int tam) { return linha.mid(pos - 1, tam); }

// A record of the given width with values laid at 1-based positions.
struct Registro {
    // The record starts as all blanks. em writes a value at a 1-based position with replace over
    // v.size() characters, so the width stays the same while the value fits.
    QString texto;
    explicit Registro(int largura) : texto(largura, QLatin1Char(' ')) {}
    Registro& em(int pos, const QString& v) {
        // em(1, other) with a whole record of the same width copies it, and later em calls
        // override single fields. The tests build a variant of a helper's record this way.
        texto.replace(pos - 1, v.size(), v);
        return *this;
    }
};

QString grava(const QString& pasta, const QString& nome, const QStringList& linhas, const char* fim = "\r\n") {
    // Each line is written as Latin-1 bytes followed by the terminator, including after the last
    // line. An empty QString in the list gives a bare terminator, which is an empty line in the
    // file.
    const QString caminho = pasta + QLatin1Char('/') + nome;
    QFile f(caminho);
    // The mode truncates, so a name reused by several rows always holds only the last row's lines.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const auto& l : linhas) {
        f.write(l.toLatin1());
        f.write(fim);
    }
    return caminho;
}

// A CNAB 400 return of banks 341/653 with one detail per entry of `detalhes`.
QString cabecalho400(const QString& banco) {
    // Position 1 marks a return ("02RETORNO01COBRANCA"). The bank code at 77 picks the rules that
    // read the file, the date at 95 is DDMMYY, the file number at 109 becomes NumeroArquivo 42,
    // and 395 holds the sequence.
    return Registro(400)
        .em(1, QStringLiteral("02RETORNO01COBRANCA"))
        .em(47, QStringLiteral("FRIGORIFICO SAO JOAO LTDA"))
        .em(77, banco)
        .em(95, QStringLiteral("311299"))
        .em(109, QStringLiteral("00042"))
        .em(395, QStringLiteral("000001"))
        .texto;
}

QString detalhe341(const QString& ocorrencia, const QString& nosso, const QString& valor, const QString& credito) {
    // The positions are those retorno341Valores reads back: inscription type 02 at 2, CNPJ 4,
    // agency 18, account 24 with digit 29, seu número 38, nosso número 63, wallet 83, occurrence
    // 109, value 153, species 174, fee 176, IOF 215, abatement 228, discount 241, interest 267,
    // other credits 280, credit date 296, payer name 325.
    return Registro(400)
        .em(1, QStringLiteral("1"))
        .em(2, QStringLiteral("02"))
        .em(4, QStringLiteral("12345678000195"))
        .em(18, QStringLiteral("1234"))
        .em(22, QStringLiteral("00"))
        .em(24, QStringLiteral("56789"))
        .em(29, QStringLiteral("0"))
        .em(38, QStringLiteral("NF123-1"))
        .em(63, nosso)
        .em(83, QStringLiteral("109"))
        .em(109, ocorrencia)
        .em(153, valor)
        .em(174, QStringLiteral("01"))
        .em(176, QStringLiteral("0000000000250"))
        .em(215, QStringLiteral("0000000000001"))
        .em(228, QStringLiteral("0000000001000"))
        .em(241, QStringLiteral("0000000000550"))
        .em(267, QStringLiteral("0000000000041"))
        .em(280, QStringLiteral("0000000000100"))
        .em(296, credito)
        .em(325, QStringLiteral("JOSE DA CONCEICAO"))
        .em(395, QStringLiteral("000002"))
        .texto;
}

// The closing record: type 9 at position 1 and a sequence at 395, nothing else.
QString trailer400() { return Registro(400).em(1, QStringLiteral("9")).em(395, QStringLiteral("000009")).texto; }

// A CNAB 240 return of bank 104.
QString cabecalho240() {
    // Bank 104, lot 0000, record type 0. Inscription type 2 at 18 reads as legal person, the code
    // at 33 becomes CodigoCedente, with agency 53, agency digit 58, account 59 and account digit
    // 71. The "2" at 143 marks a return; retornoCabecalhoRecusado sets it to "1" and expects a
    // refusal.
    return Registro(240)
        .em(1, QStringLiteral("1040000"))
        .em(8, QStringLiteral("0"))
        .em(18, QStringLiteral("2"))
        .em(19, QStringLiteral("12345678000195"))
        .em(33, QStringLiteral("0000000000123456"))
        .em(53, QStringLiteral("01234"))
        .em(58, QStringLiteral("5"))
        .em(59, QStringLiteral("000000056789"))
        .em(71, QStringLiteral("0"))
        .em(73, QStringLiteral("FRIGORIFICO SAO JOAO LTDA"))
        .em(143, QStringLiteral("2"))
        .texto;
}
QString lote240() {
    // Lot header of lot 0001. "T01" at 9 is required (retornoCabecalhoRecusado refuses "T02"). The
    // file number at 184 gives NumeroArquivo 42, and the DDMMYYYY at 192 is the date read as
    // DataArquivo, since the file header built here carries none.
    return Registro(240)
        .em(1, QStringLiteral("10400011"))
        .em(9, QStringLiteral("T01"))
        .em(184, QStringLiteral("00000042"))
        .em(192, QStringLiteral("25022024"))
        .texto;
}
QString segT(const QString& mov, const QString& nosso, const QString& valor) {
    // Segment T: movement code 16, nosso número 47, seu número 59, due date 74, 15-digit value 82.
    // Inscription type "1" at 133 reads as natural person, the 15-digit number 134, name 149, fee
    // 199, and the text at 214 ends up in MotivoRejeicaoComando.
    return Registro(240)
        .em(1, QStringLiteral("10400013"))
        .em(14, QStringLiteral("T"))
        .em(16, mov)
        .em(47, nosso)
        .em(59, QStringLiteral("NF123-1"))
        .em(74, QStringLiteral("10052024"))
        .em(82, valor)
        .em(133, QStringLiteral("1"))
        .em(134, QStringLiteral("000012345678909"))
        .em(149, QStringLiteral("JOSE DA CONCEICAO"))
        .em(199, QStringLiteral("000000000000250"))
        .em(214, QStringLiteral("A1B2"))
        .texto;
}
QString segU(const QString& juros, const QString& credito) {
    // Segment U, paired with the T before it: interest 18, discount 33, abatement 48, IOF 63,
    // other expenses 108, other credits 123, credit date DDMMYYYY at 146. An all-zero date reads
    // as an invalid QDate.
    return Registro(240)
        .em(1, QStringLiteral("10400013"))
        .em(14, QStringLiteral("U"))
        .em(18, juros)
        .em(33, QStringLiteral("000000000000550"))
        .em(48, QStringLiteral("000000000001000"))
        .em(63, QStringLiteral("000000000000001"))
        .em(108, QStringLiteral("000000000000300"))
        .em(123, QStringLiteral("000000000000100"))
        .em(146, credito)
        .texto;
}
// Lot trailer (record type 5) and file trailer (lot 9999, type 9). The reader gets only their
// record types, not counts.
QString rodapeLote240() { return Registro(240).em(1, QStringLiteral("10400015")).texto; }
QString rodapeArquivo240() { return Registro(240).em(1, QStringLiteral("10499999")).texto; }

QString cabecalho104_400() {
    // The 104 400 header keeps its date at 95 but its file number at 390, not at 109 as in
    // cabecalho400.
    return Registro(400)
        .em(1, QStringLiteral("02RETORNO01COBRANCA"))
        .em(47, QStringLiteral("FRIGORIFICO SAO JOAO LTDA"))
        .em(77, QStringLiteral("104"))
        .em(95, QStringLiteral("010170"))
        .em(390, QStringLiteral("00042"))
        .texto;
}
QString detalhe104_400(const QString& ocorrencia) {
    // Inscription type "01" at 2 reads as natural person, the account at 22 keeps its zeros, and
    // the nosso número at 63 is ten digits. The three-character occurrence at 80 is also copied to
    // MotivoRejeicaoComando, the wallet is at 107, and the credit date at 294.
    return Registro(400)
        .em(1, QStringLiteral("1"))
        .em(2, QStringLiteral("01"))
        .em(4, QStringLiteral("00012345678909"))
        .em(18, QStringLiteral("1234"))
        .em(22, QStringLiteral("00000056789"))
        .em(33, QStringLiteral("0"))
        .em(38, QStringLiteral("NF123-1"))
        .em(63, QStringLiteral("0000000001"))
        .em(80, ocorrencia)
        .em(107, QStringLiteral("01"))
        .em(153, QStringLiteral("0000000123456"))
        .em(176, QStringLiteral("0000000000250"))
        .em(215, QStringLiteral("0000000000001"))
        .em(228, QStringLiteral("0000000001000"))
        .em(241, QStringLiteral("0000000000550"))
        .em(267, QStringLiteral("0000000000041"))
        .em(280, QStringLiteral("0000000000100"))
        .em(294, QStringLiteral("010169"))
        .em(325, QStringLiteral("JOSE DA CONCEICAO"))
        .texto;
}

// An empty return means nothing was thrown. An EgbErro with an empty message therefore turns into
// "(sem texto)", so it is never read as success, and any other exception gets the "(outra) "
// prefix that tests use to require an engine refusal.
QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EgbErro& e) {
        return e.Mensagem().isEmpty() ? QStringLiteral("(sem texto)") : e.Mensagem();
    } catch (const std::exception& e) {
        return QStringLiteral("(outra) ") + QString::fromUtf8(e.what());
    }
    return QString();
}

// The return read; a refusal is shown and counts as not read.
bool lido(TgbCobranca& c) {
    // A refusal becomes false and a warning with the engine's message, so QVERIFY(lido(c)) fails
    // showing why the return was not read.
    try {
        return c.LerRetorno();
    } catch (const EgbErro& e) {
        qWarning("%s", qPrintable(e.Mensagem()));
    }
    return false;
}

} // namespace tstExternoCnab

namespace tstExternoCnab {
// The component as it records what the module sets and calls: one log of "path=value" lines
// shared by the account, its documents and their e-mail entries.
class ComponenteGravador : public ObjetoComponenteBoleto {
public:
    // The log is shared and not owned: the test's QStringList must outlive this recorder and every
    // child it creates.
    ComponenteGravador(QStringList* log, QString prefixo) : m_log(log), m_prefixo(std::move(prefixo)) {}
    // Every value is both kept for Le and appended to the log in call order. The order checks in
    // componenteConta and componenteDocumento rely on that order.
    void Define(const QString& caminho, const QVariant& valor) override {
        m_valores[caminho] = valor;
        *m_log << m_prefixo + caminho + QLatin1Char('=') + valor.toString();
    }
    QVariant Le(const QString& caminho) override {
        // One path always answers eight nines. Any other answers what Define stored there, or an
        // empty QVariant when nothing was stored.
        if (caminho == QLatin1String("MascaraNossoNumero")) return QStringLiteral("99999999");
        return m_valores.value(caminho);
    }
    // Every call is logged as "path()". Only a path ending in Add gets a child:
    // Chama("DocumentosCobranca.Add") returns a recorder with prefix "DocumentosCobranca.Add.",
    // whose Define("NomeSacado", v) logs "DocumentosCobranca.Add.NomeSacado=v". Calls such as
    // Clear return nullptr.
    ObjetoComponenteBoleto* Chama(const QString& caminho) override {
        *m_log << m_prefixo + caminho + QStringLiteral("()");
        if (!caminho.endsWith(QLatin1String("Add"))) return nullptr;
        // The child is owned by m_filhos, so the raw pointer handed back stays valid as long as
        // this recorder lives.
        m_filhos.push_back(std::make_unique<ComponenteGravador>(m_log, m_prefixo + caminho + QLatin1Char('.')));
        return m_filhos.back().get();
    }

private:
    QStringList* m_log;
    QString m_prefixo;
    QMap<QString, QVariant> m_valores;
    std::vector<std::unique_ptr<ComponenteGravador>> m_filhos;
};

// The agency digit is a blank, so the agency goes out as "1234" with no dash. The formatted code
// has blanks around it, and componenteConta expects "CodigoCedente=123456-7", trimmed.
DadosContaCobreBemX contaCbx() {
    DadosContaCobreBemX d;
    d.CaminhoImagens = QStringLiteral("/srv/imagens");
    d.CodigoAgencia = QStringLiteral("1234");
    d.DigitoAgencia = QStringLiteral(" ");
    d.ContaCorrente = QStringLiteral("56789");
    d.DigitoConta = QStringLiteral("0");
    d.CodigoCedenteFormatado = QStringLiteral("  123456-7 ");
    d.EmailFinanceiro = QStringLiteral("financeiro@frigo.example");
    d.NomeEmpresa = QStringLiteral("Frigorífico São João");
    return d;
}

// A natural-person payer ("F") with interest method METODO_C, which componenteDocumento shows
// going out as a percentage per day. Both document and processing dates come from Hoje.
DadosDocumentoCobreBemX documentoCbx() {
    DadosDocumentoCobreBemX d;
    d.NumeroDocumento = QStringLiteral("1234/3");
    d.NomeCliente = QStringLiteral("José da Conceição");
    d.CnpjCliente = QStringLiteral("12345678909");
    d.TipoInscricao = QStringLiteral("F");
    d.Hoje = QDate(2018, 11, 4);
    d.DataVencimento = QDate(2024, 2, 29);
    // Values go through Decimal::fromString, so fractions such as 0.033 reach the component
    // exactly as written in the log.
    d.Valor = *brexa::db::Decimal::fromString(QStringLiteral("1234.5678"));
    d.CalculoMora = QStringLiteral("METODO_C");
    d.CalculoMulta = QStringLiteral("METODO_B");
    d.MoraDiaria = *brexa::db::Decimal::fromString(QStringLiteral("0.033"));
    d.Multa = *brexa::db::Decimal::fromString(QStringLiteral("2"));
    d.NossoNumero = QStringLiteral("61000001");
    return d;
}

// The Abort handler comes first, so an abort reports "abort" even if Abort is also a
// std::exception. Any other exception reports its what(), and no exception reports an empty
// string.
QString abortaCom(const std::function<void()>& f) {
    try {
        f();
    } catch (const brexa::Abort&) {
        return QStringLiteral("abort");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}
} // namespace tstExternoCnab


using namespace tstExternoCnab;

// QTest::addColumn and QFETCH need a metatype for each column type, so these enums are declared
// here to serve as columns directly.
Q_DECLARE_METATYPE(brexa::bankslips::TTipoOcorrencia)
Q_DECLARE_METATYPE(brexa::bankslips::TLayoutArquivo)
Q_DECLARE_METATYPE(brexa::bankslips::TTipoMovimento)

class TstExternoCnab : public QObject {
    Q_OBJECT
    QTemporaryDir m_pasta;

private slots:
    // Every file the tests write goes under m_pasta. QTemporaryDir removes it when the test object
    // is destroyed, so a failed creation must stop the run here.
    void initTestCase() { QVERIFY(m_pasta.isValid()); }

    // ---- remittance files ---------------------------------------------------------------------
    void remessaLinhas_data();
    void remessaLinhas();
    void remessaCampos_data();
    void remessaCampos();
    void remessaSoAsciiComAcentos();
    void remessaFalhaNaoDeixaArquivo();
    void remessaTituloDeOutroBanco_data();
    void remessaTituloDeOutroBanco();
    void remessaOcorrenciaInvalida_data();
    void remessaOcorrenciaInvalida();
    void remessaVazia();
    void remessa104LayoutOutroNaoGrava();
    void remessa240Prazos_data();
    void remessa240Prazos();
    void remessaRecusada_data();
    void remessaRecusada();
    void remessaInscricaoOutro_data();
    void remessaInscricaoOutro();
    void despachoPorBanco_data();
    void despachoPorBanco();

    // ---- return files -------------------------------------------------------------------------
    void retorno341Valores();
    void retornoAnos_data();
    void retornoAnos();
    void retornoOcorrencias_data();
    void retornoOcorrencias();
    void retorno240Valores();
    void retorno240LinhasEstranhas_data();
    void retorno240LinhasEstranhas();
    void retorno104_400Recusado();
    void retornoCabecalhoRecusado_data();
    void retornoCabecalhoRecusado();
    void retornoLinhaRuim_data();
    void retornoLinhaRuim();
    void retornoDuasLinhas();
    void retornoSoCabecalhoERodape();
    void idaEVolta_data();
    void idaEVolta();

    // ---- collection report --------------------------------------------------------------------
    void relatorioOcorrencias_data();
    void relatorioOcorrencias();
    void relatorioTituloCompleto();
    void relatorioTituloMinimo();
    void relatorioLinhasCondicionais();

    // ---- registration client ------------------------------------------------------------------
    void leitoresDeResposta();
    void situacaoImprimivel_data();
    void situacaoImprimivel();
    void idIntegracaoValido_data();
    void idIntegracaoValido();
    void registroNoServico_data();
    void registroNoServico();
    void cabecalhosDoCliente();
    void jsonSoAscii();
    void registroGravaNoBanco();
    void impressaoGuardaPorModo_data();
    void impressaoGuardaPorModo();
    void mapaDeCampos_data();
    void mapaDeCampos();
    void marcadoresDaObservacao_data();
    void marcadoresDaObservacao();
    void impressaoEmLote();
    void datasSemFuso();
    void retornoLatin1();
    void registroRespostasRuins_data();
    void registroRespostasRuins();
    void mensagensDoBoleto_data();
    void mensagensDoBoleto();
    void jsonTextosRegionais();
    void jsonImpressao_data();
    void jsonImpressao();
    void marcadoresDoTitulo();
    void remessaCodigos_data();
    void remessaCodigos();
    void retornoEspecie_data();
    void retornoEspecie();
    void impressaoFalhaPara();
    void componenteConta_data();
    void componenteConta();
    void componenteSemPastaDeImagens();
    void componenteDocumento_data();
    void componenteDocumento();
    void componenteNossoNumeroZero_data();
    void componenteNossoNumeroZero();
    void componenteSemBiblioteca();

    // ---- a title without its document date; a 240 return segment without its pair -----------
    void remessaSemDataDocumento_data();
    void remessaSemDataDocumento();
    void retorno240SegmentoSemPar_data();
    void retorno240SegmentoSemPar();
};

// ---- remittance files -------------------------------------------------------------------------

void TstExternoCnab::remessaLinhas_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutArquivo>("layout");
    QTest::addColumn<int>("largura");
    // Sequences are checked only for the 400 layout. The 240 row leaves the list empty and numbers
    // its segments at positions 9 to 13 instead.
    QTest::addColumn<QStringList>("sequencias"); // the last positions of each line
    QTest::newRow("341 CNAB 400") << "341" << laCNAB400 << 400
                                  << QStringList{"000001", "000002", "000003", "000004"};
    QTest::newRow("653 CNAB 400") << "653" << laCNAB400 << 400
                                  << QStringList{"000001", "000002", "000003", "000004"};
    QTest::newRow("104 CNAB 400") << "104" << laCNAB400 << 400
                                  << QStringList{"000001", "000002", "000003", "000004"};
    QTest::newRow("104 CNAB 240") << "104" << laCNAB240 << 240 << QStringList{};
}

void TstExternoCnab::remessaLinhas() {
    QFETCH(QString, banco);
    QFETCH(TLayoutArquivo, layout);
    QFETCH(int, largura);
    QFETCH(QStringList, sequencias);
    // The two standard titles in tmRemessa: one registration and one write-off.
    const Arquivo a = remessa(banco, layout, tmRemessa, m_pasta.path());
    QVERIFY(!a.bytes.isEmpty());
    // The count of LF must equal the count of CR LF, so no line may end with a bare LF.
    QVERIFY2(a.bytes.endsWith("\r\n"), "the last record ends with CR LF");
    QCOMPARE(a.bytes.count('\n'), a.bytes.count("\r\n"));
    // The 240 file has a file header, a lot header, P and Q for each of the two titles, a lot
    // trailer and a file trailer, which makes 8 lines. The 400 file has a header, two details and
    // a trailer, which makes 4.
    const int esperadas = layout == laCNAB240 ? 8 : 4;
    QCOMPARE(a.linhas.size(), esperadas);
    for (const QString& l : a.linhas) QCOMPARE(l.size(), largura);
    for (int i = 0; i < sequencias.size(); ++i) QCOMPARE(a.linhas[i].right(6), sequencias[i]);
    if (layout == laCNAB240) {
        // P and Q of each title numbered 00001..00004 within the lot
        QCOMPARE(campo(a.linhas[2], 9, 6), QStringLiteral("00001P"));
        QCOMPARE(campo(a.linhas[3], 9, 6), QStringLiteral("00002Q"));
        QCOMPARE(campo(a.linhas[4], 9, 6), QStringLiteral("00003P"));
        QCOMPARE(campo(a.linhas[5], 9, 6), QStringLiteral("00004Q"));
        QCOMPARE(campo(a.linhas[6], 1, 8), QStringLiteral("10400015"));
        // The lot trailer counts the records of its lot, headers and trailer included: 1 + 4 + 1 =
        // 6.
        QCOMPARE(campo(a.linhas[6], 18, 6), QStringLiteral("000006"));
        QCOMPARE(campo(a.linhas[7], 1, 8), QStringLiteral("10499999"));
        // The file trailer holds the number of lots (1) at 18 and the number of records in the
        // file (8) at 24.
        QCOMPARE(campo(a.linhas[7], 18, 6), QStringLiteral("000001"));
        QCOMPARE(campo(a.linhas[7], 24, 6), QStringLiteral("000008"));
    }
}

void TstExternoCnab::remessaCampos_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutArquivo>("layout");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("esperado");

    // The beneficiary's name in 30 places, uppercase and without accents, as the headers and the
    // 400 details write it.
    const QString a30 = QStringLiteral("FRIGORIFICO SAO JOAO LTDA     ");
    // 341 and 653 share one layout. The rows differ only by the bank code at 77 and the bank name
    // at 80, and each row name starts with the code so the data tags stay unique.
    for (const QString& b : {QStringLiteral("341"), QStringLiteral("653")}) {
        const QByteArray p = b.toLatin1() + " ";
        auto row = [&](const char* nome, int linha, int pos, const QString& v) {
            QTest::newRow(p + nome) << b << laCNAB400 << linha << pos << v;
        };
        // header
        row("header tipo", 0, 1, QStringLiteral("01REMESSA01COBRANCA       "));
        // Agency 1234, two zeros, account 56789, account digit 0, then eight blanks.
        row("header agencia conta", 0, 27, QStringLiteral("12340056789") + QStringLiteral("0") + QString(8, QLatin1Char(' ')));
        row("header cedente", 0, 47, a30);
        row("header banco", 0, 77, b);
        row("header nome banco", 0, 80,
            b == QLatin1String("341") ? QStringLiteral("BANCO ITAU S.A.") : QStringLiteral("BANCO INDUSVAL "));
        row("header data", 0, 95, QStringLiteral("030524"));
        row("header brancos", 0, 101, QString(294, QLatin1Char(' ')));
        // first detail
        row("det1 inscricao cedente", 1, 1, QStringLiteral("10212345678000195"));
        row("det1 agencia conta", 1, 18, QStringLiteral("12340056789") + QStringLiteral("0") + QString(8, QLatin1Char(' ')));
        row("det1 seu numero", 1, 38, QStringLiteral("NF123-1") + QString(18, QLatin1Char(' ')));
        // The eight-digit nosso número, followed by thirteen zeros.
        row("det1 nosso numero e zeros", 1, 63, QStringLiteral("12345678") + QString(13, QLatin1Char('0')));
        // Wallet 109, 21 blanks, then "I" and occurrence 01 at 108 to 110. The second detail
        // writes "I02" for its write-off.
        row("det1 carteira", 1, 84, QStringLiteral("109") + QString(21, QLatin1Char(' ')) + QStringLiteral("I01"));
        row("det1 documento", 1, 111, QStringLiteral("123/1     "));
        // Due date as DDMMYY at 121, the 13-digit value at 127, the bank code at 140, then five
        // zeros.
        row("det1 vencimento valor", 1, 121, QStringLiteral("1005240000000123456") + b + QStringLiteral("00000"));
        // Species 01, aceite A, the document date as DDMMYY, and four blanks.
        row("det1 especie aceite data", 1, 148, QStringLiteral("01A100424    "));
        row("det1 juros", 1, 161, QStringLiteral("0000000000041"));
        // No discount date gives six zeros in the date and thirteen zeros in the value.
        row("det1 desconto sem data", 1, 174, QStringLiteral("000000") + QString(13, QLatin1Char('0')));
        row("det1 iof abatimento", 1, 193, QString(13, QLatin1Char('0')) + QStringLiteral("0000000001000"));
        // Inscription type 01 (natural person), then the eleven-digit CPF widened to fourteen
        // places with zeros.
        row("det1 sacado inscricao", 1, 219, QStringLiteral("0100012345678909"));
        row("det1 sacado nome", 1, 235, QStringLiteral("JOSE DA CONCEICAO") + QString(13, QLatin1Char(' ')) + QString(10, QLatin1Char(' ')));
        // Street, number and complement joined by single blanks and uppercased without accents, in
        // forty places.
        row("det1 sacado endereco", 1, 275, QStringLiteral("RUA DAS ACACIAS 100 APTO 2").leftJustified(40, ' '));
        // District in 12 places, CEP in 8, city in 15 and state in 2: "CENTRO" takes six letters
        // and six blanks.
        row("det1 sacado bairro cep cidade uf", 1, 315,
            QStringLiteral("CENTRO      80010000CURITIBA       PR"));
        row("det1 brancos finais", 1, 352, QString(43, QLatin1Char(' ')) + QStringLiteral("000002"));
        // second detail
        row("det2 ocorrencia baixar", 1 + 1, 108, QStringLiteral("I02"));
        row("det2 recibo sem aceite", 2, 148, QStringLiteral("05N"));
        row("det2 valor de um centavo", 2, 127, QStringLiteral("0000000000001"));
        // With a discount date, the date is written as DDMMYY followed by the 13-digit value, 550
        // cents.
        row("det2 desconto com data", 2, 174, QStringLiteral("0505240000000000550"));
        row("det2 iof arredondado", 2, 193, QStringLiteral("0000000000001"));
        row("det2 sacado juridica", 2, 219, QStringLiteral("0298765432000198"));
        // "Açougue Irmãos Ávila" loses its cedilla, tildes and accent and is uppercased.
        row("det2 sacado nome dobrado", 2, 235, QStringLiteral("ACOUGUE IRMAOS AVILA          "));
        row("det2 uf de uma letra", 2, 350, QStringLiteral(" S"));
        // trailer
        row("trailer", 3, 1, QStringLiteral("9") + QString(393, QLatin1Char(' ')) + QStringLiteral("000004"));
    }

    auto c400 = [](const char* nome, int linha, int pos, const QString& v) {
        QTest::newRow(QByteArray("104 400 ") + nome) << QStringLiteral("104") << laCNAB400 << linha << pos << v;
    };
    // In the 104 400 header the agency (1234) and the eleven-place account run together from 27,
    // followed by the account digit and four blanks.
    c400("header", 0, 1, QStringLiteral("01REMESSA01COBRANCA       123400000056789") + QStringLiteral("0    "));
    c400("header cedente banco nome", 0, 47, a30 + QStringLiteral("104C ECON FEDERAL 030524"));
    // File number 27 in five places, then sequence 1.
    c400("header numero arquivo", 0, 390, QStringLiteral("00027000001"));
    c400("det agencia conta", 1, 18, QStringLiteral("123400000056789") + QStringLiteral("0  00"));
    c400("det seu numero", 1, 38, QStringLiteral("NF123-1").leftJustified(25, ' '));
    // The last ten digits of the 17-digit nosso número, then its check digit, then three blanks.
    c400("det nosso numero dv", 1, 63, QStringLiteral("0000000001") + QStringLiteral("2") + QString(3, QLatin1Char(' ')));
    // The two instructions, uppercased and without accents, share thirty places from 77.
    c400("det instrucoes", 1, 77, QStringLiteral("NAO RECEBER  APOS VENCIMENTO").leftJustified(30, ' '));
    // Wallet 11, occurrence 01, then the seu número in ten places.
    c400("det carteira ocorrencia doc", 1, 107, QStringLiteral("1101NF123-1   "));
    c400("det vencimento valor banco", 1, 121, QStringLiteral("1005240000000123456104000000") + QStringLiteral("9N100424    "));
    c400("det zeros fixos", 1, 161, QString(58, QLatin1Char('0')));
    c400("det sacado", 1, 219, QStringLiteral("0100012345678909") + QStringLiteral("JOSE DA CONCEICAO").leftJustified(40, ' '));
    c400("det fim", 1, 352, QString(16, QLatin1Char('0')) + QString(22, QLatin1Char(' ')) + QStringLiteral("00001000002"));
    c400("trailer", 3, 1, QStringLiteral("9") + QString(393, QLatin1Char(' ')) + QStringLiteral("000004"));

    auto c240 = [](const char* nome, int linha, int pos, const QString& v) {
        QTest::newRow(QByteArray("104 240 ") + nome) << QStringLiteral("104") << laCNAB240 << linha << pos << v;
    };
    // The expected digit is computed with the same rule rather than written in: for
    // "01234000000056789" it is 9 (sum 200, remainder 2).
    const QString dv = dvModulo11(QStringLiteral("01234000000056789"));
    c240("arquivo inicio", 0, 1, QStringLiteral("10400000") + QString(9, QLatin1Char(' ')) + QStringLiteral("212345678000195"));
    c240("arquivo cedente", 0, 33, QStringLiteral("0000000000123456") + QString(4, QLatin1Char(' ')) +
                                       QStringLiteral("012345000000056789") + QStringLiteral("0") + dv);
    c240("arquivo nomes", 0, 73, a30 + QStringLiteral("CAIXA ECONOMICA FEDERAL").leftJustified(30, ' ') +
                                     QString(10, QLatin1Char(' ')) + QStringLiteral("1"));
    // Date and time as the UTC value was set (14:30:15 is written 143015), file number 27 in six
    // places, then "030" and five zeros.
    c240("arquivo data hora numero", 0, 144, QStringLiteral("03052024143015000027030") + QString(5, QLatin1Char('0')));
    // Twenty blanks where a test remittance writes "REMESSA-TESTE" (see remessa240Prazos).
    c240("arquivo sem teste", 0, 192, QString(20, QLatin1Char(' ')));
    c240("lote inicio", 1, 1, QStringLiteral("10400011R0100020 2012345678000195"));
    // File number 27 in eight places, then the date in DDMMYYYY.
    c240("lote numero data", 1, 184, QStringLiteral("0000002703052024"));
    // Segment P of lot 0001, sequence 00001, movement 01, then the same agency, account and digit
    // run as the file header.
    c240("P inicio", 2, 1, QStringLiteral("1040001300001P 01012345000000056789") + QStringLiteral("0") + dv);
    c240("P nosso numero", 2, 38, QString(9, QLatin1Char(' ')) + QStringLiteral("000000000011112") +
                                  QStringLiteral("20000NF123-1"));
    c240("P vencimento valor", 2, 74, QString(4, QLatin1Char(' ')) + QStringLiteral("10052024000000000123456") +
                                         QStringLiteral("00000 02A10042024"));
    // Interest code 1, the interest date and a 15-digit value of 41 cents.
    c240("P juros", 2, 118, QStringLiteral("110052024000000000000041"));
    // No discount is written as code 0 with zeros for date and value.
    c240("P sem desconto", 2, 142, QStringLiteral("0") + QString(23, QLatin1Char('0')));
    c240("P iof abatimento", 2, 166, QString(15, QLatin1Char('0')) + QStringLiteral("000000000001000"));
    c240("P seu numero longo", 2, 196, QStringLiteral("NF123-1").leftJustified(25, ' '));
    c240("P moeda", 2, 228, QStringLiteral("09") + QString(11, QLatin1Char(' ')));
    c240("Q inicio", 3, 1, QStringLiteral("1040001300002Q 011000012345678909"));
    c240("Q endereco", 3, 34, QStringLiteral("JOSE DA CONCEICAO").leftJustified(40, ' ') +
                              QStringLiteral("RUA DAS ACACIAS 100 APTO 2").leftJustified(40, ' ') +
                              QStringLiteral("CENTRO").leftJustified(15, ' ') + QStringLiteral("80010000") +
                              QStringLiteral("CURITIBA").leftJustified(15, ' ') + QStringLiteral("PR0") +
                              QString(15, QLatin1Char('0')));
    // The second title's P has sequence 00003 (after P and Q of the first) and movement 02.
    c240("P2 movimento e desconto", 4, 1, QStringLiteral("1040001300003P 02"));
    // A dated discount is code 1, the date, and 550 cents.
    c240("P2 desconto com data", 4, 142, QStringLiteral("105052024000000000000550"));
    c240("P2 especie recibo sem aceite", 4, 107, QStringLiteral("17N"));
    // A title without interest is written as code 4 with zeros.
    c240("P2 sem juros", 4, 118, QStringLiteral("4") + QString(23, QLatin1Char('0')));
    // Q of the second title: movement 02, inscription type 2 and the CNPJ in fifteen places.
    c240("Q2 sacado juridica", 5, 16, QStringLiteral("022098765432000198"));
    c240("arquivo brancos", 0, 172, QString(20, QLatin1Char(' ')) + QString(20, QLatin1Char(' ')) + QString(29, QLatin1Char(' ')));
    c240("lote mensagens", 1, 104, QString(80, QLatin1Char(' ')));
    c240("lote fim", 1, 200, QString(41, QLatin1Char(' ')));
    c240("Q fim", 3, 170, QString(71, QLatin1Char(' ')));
    // Lot trailer with six records, then zeros and blanks in the totals, in the widths the row
    // spells out.
    c240("rodape lote", 6, 1, QStringLiteral("10400015") + QString(9, QLatin1Char(' ')) + QStringLiteral("000006") +
                              QString(23, QLatin1Char('0')) + QString(23, QLatin1Char(' ')) + QString(23, QLatin1Char('0')) +
                              QString(148, QLatin1Char(' ')));
    c240("rodape arquivo", 7, 1, QStringLiteral("10499999") + QString(9, QLatin1Char(' ')) + QStringLiteral("000001000008") +
                                 QString(211, QLatin1Char(' ')));
}

void TstExternoCnab::remessaCampos() {
    QFETCH(QString, banco);
    QFETCH(TLayoutArquivo, layout);
    QFETCH(int, linha);
    QFETCH(int, pos);
    QFETCH(QString, esperado);
    QList<TgbTitulo> titulos{tituloBase(banco), tituloDois(banco)};
    // For 104 the titles take agency 01234, wallet 11 and a 17-digit nosso número with two
    // instructions. The 240 rows expect these, and the 400 rows expect agency 1234, so it is set
    // back for that layout.
    if (banco == QLatin1String("104")) {
        for (auto& t : titulos) {
            t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("01234");
            t.Carteira = QStringLiteral("11");
        }
        titulos[0].NossoNumero = QStringLiteral("24000000000000001");
        titulos[0].Instrucoes = QStringList{QStringLiteral("Não receber"), QStringLiteral("após vencimento")};
        if (layout == laCNAB400) titulos[0].Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    }
    const Arquivo a = remessa(banco, layout, tmRemessa, m_pasta.path(), titulos);
    // Checked before indexing, so a refused or short file fails here instead of reading past the
    // list.
    QVERIFY(a.linhas.size() > linha);
    QCOMPARE(campo(a.linhas[linha], pos, esperado.size()), esperado);
}

void TstExternoCnab::remessaSoAsciiComAcentos() {
    TgbTitulo t = tituloBase(QStringLiteral("341"));
    // Ñ, ú, Ç and the accented vowels have plain ASCII forms, while '?' and Ø do not.
    t.Sacado.Nome = QStringLiteral("Ñandú Çarne ÀÉÎÕÜ ? Øx");
    t.Sacado.Endereco.Cidade = QStringLiteral("São Paulo");
    const Arquivo a = remessa(QStringLiteral("341"), laCNAB400, tmRemessa, m_pasta.path(), {t});
    QCOMPARE(a.linhas.size(), 3);
    // Every byte of the file must be below 128, including the bytes of fields the title left
    // empty.
    for (char c : a.bytes) QVERIFY2(uchar(c) < 128, "every byte of the file is plain ASCII");
    // Accented letters lose their accents and are uppercased. '?' and Ø each become one blank,
    // which gives the four blanks before X.
    QCOMPARE(campo(a.linhas[1], 235, 30), QStringLiteral("NANDU CARNE AEIOU    X").leftJustified(30, ' '));
    // The city in fifteen places from 335, accent removed.
    QCOMPARE(campo(a.linhas[1], 335, 15), QStringLiteral("SAO PAULO      "));
}

void TstExternoCnab::remessaFalhaNaoDeixaArquivo() {
    const QString nome = m_pasta.path() + QStringLiteral("/falha/remessa.txt");
    QDir().mkpath(m_pasta.path() + QStringLiteral("/falha"));
    {
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ARQUIVO ANTERIOR\r\n");
    }
    TgbCobranca c;
    c.NomeArquivo = nome;
    c.LayoutArquivo = laCNAB400;
    c.DataArquivo = QDateTime(QDate(2024, 5, 3), QTime(10, 0), Qt::UTC);
    c.Titulos.Add(tituloBase(QStringLiteral("341")));
    TgbTitulo ruim = tituloBase(QStringLiteral("341"));
    // Debitar em conta is refused for 341 (see remessaOcorrenciaInvalida). As the second title, it
    // fails after the first was already laid out.
    ruim.TipoOcorrencia = toRemessaDebitarEmConta;
    c.Titulos.Add(ruim);
    QVERIFY(!erroDe([&] { c.GerarRemessa(); }).isEmpty());
    QFile f(nome);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old file must be untouched byte for byte, so nothing is written to the name before the
    // whole collection has been accepted.
    QCOMPARE(f.readAll(), QByteArray("ARQUIVO ANTERIOR\r\n"));
    // The folder must hold only the old file: no leftover of any kind, hidden ones included.
    QCOMPARE(QDir(m_pasta.path() + QStringLiteral("/falha")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("remessa.txt")});
}

void TstExternoCnab::remessaTituloDeOutroBanco_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutArquivo>("layout");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("341") << "341" << laCNAB400 << QStringLiteral("Titulo não pertence ao banco 341 - Banco Itaú S.A.");
    QTest::newRow("653") << "653" << laCNAB400
                         << QStringLiteral("Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter");
    QTest::newRow("104 400") << "104" << laCNAB400
                             << QStringLiteral("Titulo não pertence ao banco 104 - Caixa Econ. Federal");
    QTest::newRow("104 240") << "104" << laCNAB240
                             << QStringLiteral("O título (Nosso Número: 99999999) não pertence ao banco 104 (Caixa Econ. Federal)");
}

void TstExternoCnab::remessaTituloDeOutroBanco() {
    QFETCH(QString, banco);
    QFETCH(TLayoutArquivo, layout);
    QFETCH(QString, mensagem);
    TgbCobranca c;
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/outro_") + banco + QStringLiteral(".txt");
    c.LayoutArquivo = layout;
    c.DataArquivo = QDateTime(QDate(2024, 5, 3), QTime(10, 0), Qt::UTC);
    c.Titulos.Add(tituloBase(banco));
    // The second title belongs to 237. Each message names the bank of the first title, so that
    // title fixes the file's bank and a later title of another bank is refused.
    TgbTitulo outro = tituloBase(QStringLiteral("237"));
    outro.NossoNumero = QStringLiteral("99999999");
    c.Titulos.Add(outro);
    // The wording differs between layouts. The 240 message also names the nosso número of the
    // foreign title.
    QCOMPARE(erroDe([&] { c.GerarRemessa(); }), mensagem);
    QVERIFY(!QFile::exists(c.NomeArquivo));
}

void TstExternoCnab::remessaOcorrenciaInvalida_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutArquivo>("layout");
    QTest::addColumn<TTipoOcorrencia>("ocorrencia");
    QTest::newRow("341 debitar") << "341" << laCNAB400 << toRemessaDebitarEmConta;
    QTest::newRow("653 conceder desconto") << "653" << laCNAB400 << toRemessaConcederDesconto;
    QTest::newRow("104 240 debitar") << "104" << laCNAB240 << toRemessaDebitarEmConta;
    QTest::newRow("104 240 numero controle") << "104" << laCNAB240 << toRemessaAlterarNumeroControle;
}

void TstExternoCnab::remessaOcorrenciaInvalida() {
    QFETCH(QString, banco);
    QFETCH(TLayoutArquivo, layout);
    QFETCH(TTipoOcorrencia, ocorrencia);
    TgbCobranca c;
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/ocorr.txt");
    // Left over from an earlier row, the file is removed first, so the check at the end is about
    // this row alone.
    QFile::remove(c.NomeArquivo);
    c.LayoutArquivo = layout;
    c.DataArquivo = QDateTime(QDate(2024, 5, 3), QTime(10, 0), Qt::UTC);
    TgbTitulo t = tituloBase(banco);
    t.TipoOcorrencia = ocorrencia;
    c.Titulos.Add(t);
    // The message names both the nosso número and the seu número of the refused title.
    QCOMPARE(erroDe([&] { c.GerarRemessa(); }),
             QStringLiteral("Ocorrência inválida em remessa - Nosso número: 12345678 / Seu número: NF123-1"));
    QVERIFY(!QFile::exists(c.NomeArquivo));
}

void TstExternoCnab::remessaVazia() {
    TgbCobranca c;
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/vazia.txt");
    // An empty collection is refused with a message, not with a false return.
    QCOMPARE(erroDe([&] { c.GerarRemessa(); }),
             QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QVERIFY(!QFile::exists(c.NomeArquivo));
}

void TstExternoCnab::remessa104LayoutOutroNaoGrava() {
    TgbCobranca c;
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/outro_layout.txt");
    // An unknown layout together with a return movement.
    c.LayoutArquivo = laOutro;
    c.TipoMovimento = tmRetorno;
    c.Titulos.Add(tituloBase(QStringLiteral("104")));
    bool ok = true;
    // No exception and no message: GerarRemessa returns false, and no file is written.
    QCOMPARE(erroDe([&] { ok = c.GerarRemessa(); }), QString());
    QVERIFY(!ok);
    QVERIFY(!QFile::exists(c.NomeArquivo));
    // The movement is set to remittance even though nothing was generated.
    QCOMPARE(c.TipoMovimento, tmRemessa);
}

void TstExternoCnab::remessa240Prazos_data() {
    QTest::addColumn<TTipoMovimento>("movimento");
    QTest::addColumn<QDate>("protesto");
    QTest::addColumn<QDate>("baixa");
    QTest::addColumn<QString>("teste");
    QTest::addColumn<QString>("prazos"); // positions 221-227 of segment P
    const QDate venc(2024, 5, 10);
    QTest::newRow("protesto 30, baixa 120, teste")
        << tmRemessaTeste << venc.addDays(30) << venc.addDays(120) << QStringLiteral("REMESSA-TESTE       ")
        << QStringLiteral("1301120");
    QTest::newRow("protesto no vencimento, sem baixa")
        << tmRemessa << venc << QDate() << QString(20, QLatin1Char(' ')) << QStringLiteral("3002000");
    QTest::newRow("protesto antes, baixa no vencimento, retorno vira remessa")
        << tmRetorno << venc.addDays(-3) << venc << QString(20, QLatin1Char(' ')) << QStringLiteral("3002000");
    QTest::newRow("protesto 99, baixa 999")
        << tmRemessa << venc.addDays(99) << venc.addDays(999) << QString(20, QLatin1Char(' ')) << QStringLiteral("1991999");
}

void TstExternoCnab::remessa240Prazos() {
    QFETCH(TTipoMovimento, movimento);
    QFETCH(QDate, protesto);
    QFETCH(QDate, baixa);
    QFETCH(QString, teste);
    QFETCH(QString, prazos);
    TgbTitulo t = tituloBase(QStringLiteral("104"));
    t.DataProtesto = protesto;
    t.DataBaixa = baixa;
    const Arquivo a = remessa(QStringLiteral("104"), laCNAB240, movimento, m_pasta.path(), {t});
    // One title in the 240 layout makes six lines: two headers, P, Q and two trailers.
    QCOMPARE(a.linhas.size(), 6);
    QCOMPARE(campo(a.linhas[0], 192, 20), teste);
    QCOMPARE(campo(a.linhas[2], 221, 7), prazos);
}

void TstExternoCnab::remessaRecusada_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutArquivo>("layout");
    QTest::addColumn<int>("caso");
    QTest::newRow("240 protesto de 100 dias") << "104" << laCNAB240 << 1;
    QTest::newRow("240 baixa de 1000 dias") << "104" << laCNAB240 << 2;
    QTest::newRow("341 valor de 14 digitos") << "341" << laCNAB400 << 3;
    QTest::newRow("240 valor de 16 digitos") << "104" << laCNAB240 << 4;
    QTest::newRow("341 valor negativo") << "341" << laCNAB400 << 5;
}

// A value the record cannot carry is refused with a message: the bank would read another one.
void TstExternoCnab::remessaRecusada() {
    QFETCH(QString, banco);
    QFETCH(TLayoutArquivo, layout);
    QFETCH(int, caso);
    TgbTitulo t = tituloBase(banco);
    switch (caso) {
    case 1: t.DataProtesto = t.DataVencimento.addDays(100); break;
    case 2: t.DataBaixa = t.DataVencimento.addDays(1000); break;
    // 10^13 cents has fourteen digits, one more than the 13-place value field of the 400 detail.
    case 3: t.ValorDocumento = Currency::fromCents(10000000000000LL); break;
    // 10^15 cents has sixteen digits, one more than the 15-place value field of segment P.
    case 4: t.ValorDocumento = Currency::fromCents(1000000000000000LL); break;
    // A negative value has no representation in an all-digit field.
    case 5: t.ValorDocumento = Currency::fromCents(-100); break;
    }
    TgbCobranca c;
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/recusada.txt");
    QFile::remove(c.NomeArquivo);
    c.LayoutArquivo = layout;
    c.DataArquivo = QDateTime(QDate(2024, 5, 3), QTime(10, 0), Qt::UTC);
    c.Titulos.Add(t);
    const QString erro = erroDe([&] { c.GerarRemessa(); });
    // The refusal must come from the engine as an EgbErro, not from any other exception.
    QVERIFY2(!erro.isEmpty() && !erro.startsWith(QLatin1String("(outra)")), qPrintable(erro));
    // 12345678 is tituloBase's nosso número, so the message lets the clerk find the title.
    QVERIFY2(erro.contains(QStringLiteral("12345678")), qPrintable(erro)); // names the title
    QVERIFY(!QFile::exists(c.NomeArquivo));
}

void TstExternoCnab::remessaInscricaoOutro_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutArquivo>("layout");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("esperado");
    // The "other" inscription type is written as 03 in the 400 layouts, as 3 in the 240 file and
    // lot headers, and as 9 for the payer in segment Q.
    QTest::newRow("341 cedente") << "341" << laCNAB400 << 1 << 2 << "03";
    QTest::newRow("341 sacado") << "341" << laCNAB400 << 1 << 219 << "03";
    QTest::newRow("104 400 cedente") << "104" << laCNAB400 << 1 << 2 << "03";
    QTest::newRow("104 240 arquivo") << "104" << laCNAB240 << 0 << 18 << "3";
    QTest::newRow("104 240 lote") << "104" << laCNAB240 << 1 << 18 << "3";
    QTest::newRow("104 240 Q sacado") << "104" << laCNAB240 << 3 << 18 << "9";
}

void TstExternoCnab::remessaInscricaoOutro() {
    QFETCH(QString, banco);
    QFETCH(TLayoutArquivo, layout);
    QFETCH(int, linha);
    QFETCH(int, pos);
    QFETCH(QString, esperado);
    TgbTitulo t = tituloBase(banco);
    t.Cedente.TipoInscricao = tiOutro;
    t.Sacado.TipoInscricao = tiOutro;
    const Arquivo a = remessa(banco, layout, tmRemessa, m_pasta.path(), {t});
    QVERIFY2(a.linhas.size() > linha, qPrintable(a.erro));
    QCOMPARE(campo(a.linhas[linha], pos, esperado.size()), esperado);
}

void TstExternoCnab::despachoPorBanco_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("remessa"); // message, or empty when False
    QTest::addColumn<QString>("retorno"); // message, or empty when False
    QTest::newRow("001 nao disponivel")
        << "001" << QStringLiteral("Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA")
        << QStringLiteral("Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA");
    // Banks 237 and 748 answer false with no message, for both remittance and return.
    QTest::newRow("237 falso") << "237" << QString() << QString();
    QTest::newRow("748 falso") << "748" << QString() << QString();
}

void TstExternoCnab::despachoPorBanco() {
    QFETCH(QString, banco);
    QFETCH(QString, remessa);
    QFETCH(QString, retorno);
    TgbCobranca c;
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/despacho.txt");
    QFile::remove(c.NomeArquivo);
    c.Titulos.Add(tituloBase(banco));
    bool ok = true;
    QCOMPARE(erroDe([&] { ok = c.GerarRemessa(); }), remessa);
    if (remessa.isEmpty()) QVERIFY(!ok);
    QVERIFY(!QFile::exists(c.NomeArquivo));

    TgbCobranca r;
    r.Titulos.Add(tituloBase(banco));
    // A return shaped like 341's but with the row's bank code at 77, so the dispatch is decided by
    // that code alone.
    r.NomeArquivo = grava(m_pasta.path(), QStringLiteral("despacho.ret"),
                          {cabecalho400(banco),
                           detalhe341(QStringLiteral("02"), QStringLiteral("1"), QStringLiteral("0000000000001"),
                                      QStringLiteral("000000")),
                           trailer400()});
    ok = true;
    QCOMPARE(erroDe([&] { ok = r.LerRetorno(); }), retorno);
    if (retorno.isEmpty()) QVERIFY(!ok);
    // The collection's titles are cleared even when reading refuses or returns false.
    QCOMPARE(r.Titulos.Count(), 0);
}

// ---- return files -----------------------------------------------------------------------------

void TstExternoCnab::retorno341Valores() {
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("ret341.txt"),
                          {cabecalho400(QStringLiteral("341")),
                           detalhe341(QStringLiteral("06"), QStringLiteral("12345678"), QStringLiteral("0000000123456"),
                                      QStringLiteral("150524")),
                           Registro(400).em(1, QStringLiteral("4")).texto,
                           detalhe341(QStringLiteral("02"), QStringLiteral("87654321"), QStringLiteral("0000000000001"),
                                      QStringLiteral("000000")),
                           trailer400()});
    QVERIFY(lido(c));
    QCOMPARE(c.LayoutArquivo, laCNAB400);
    QCOMPARE(c.TipoMovimento, tmRetorno);
    // 42 comes from the five digits at 109 of the header, and the date from the DDMMYY at 95.
    QCOMPARE(c.NumeroArquivo, 42);
    QCOMPARE(c.DataArquivo.date(), QDate(1999, 12, 31));
    QCOMPARE(c.Titulos.Count(), 2);
    const TgbTitulo& t = c.Titulos[0];
    QCOMPARE(t.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("341"));
    QCOMPARE(t.Cedente.Nome, QStringLiteral("FRIGORIFICO SAO JOAO LTDA"));
    QCOMPARE(t.Cedente.TipoInscricao, tiPessoaJuridica);
    QCOMPARE(t.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
    QCOMPARE(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("1234"));
    QCOMPARE(t.Cedente.ContaBancaria.NumeroConta, QStringLiteral("56789"));
    // With no beneficiary code in the 341 detail, CodigoCedente and its digit are filled from the
    // account number and the account digit.
    QCOMPARE(t.Cedente.CodigoCedente, QStringLiteral("56789"));
    QCOMPARE(t.Cedente.ContaBancaria.DigitoConta, QStringLiteral("0"));
    QCOMPARE(t.Cedente.DigitoCodigoCedente, QStringLiteral("0"));
    QCOMPARE(t.SeuNumero.trimmed(), QStringLiteral("NF123-1"));
    QCOMPARE(t.NossoNumero, QStringLiteral("12345678"));
    QCOMPARE(t.Carteira.trimmed(), QStringLiteral("109"));
    // Occurrence 06 reads as liquidated, and 02 (second detail) as registration confirmed.
    QCOMPARE(t.TipoOcorrencia, toRetornoLiquidado);
    QCOMPARE(t.ValorDocumento, reais(123456));
    QCOMPARE(t.EspecieDocumento, edDuplicataMercantil);
    // Each amount comes back in cents from its 13-digit field: 250, 1, 1000, 550, 41 and 100.
    QCOMPARE(t.ValorDespesaCobranca, reais(250));
    QCOMPARE(t.ValorIOF, reais(1));
    QCOMPARE(t.ValorAbatimento, reais(1000));
    QCOMPARE(t.ValorDesconto, reais(550));
    QCOMPARE(t.ValorMoraJuros, reais(41));
    QCOMPARE(t.ValorOutrosCreditos, reais(100));
    QCOMPARE(t.DataCredito, QDate(2024, 5, 15));
    QCOMPARE(t.Sacado.Nome.trimmed(), QStringLiteral("JOSE DA CONCEICAO"));
    // The 341 detail carries no payer inscription, so the payer's type reads as other.
    QCOMPARE(t.Sacado.TipoInscricao, tiOutro);
    const TgbTitulo& t2 = c.Titulos[1];
    QCOMPARE(t2.NossoNumero, QStringLiteral("87654321"));
    QCOMPARE(t2.TipoOcorrencia, toRetornoRegistroConfirmado);
    QCOMPARE(t2.ValorDocumento, reais(1));
    // A credit date of "000000" reads as an invalid QDate, not as an error.
    QVERIFY(!t2.DataCredito.isValid());
}

void TstExternoCnab::retornoAnos_data() {
    QTest::addColumn<QString>("ddmmaa");
    QTest::addColumn<QDate>("data");
    // The two-digit year pivots: 70 to 99 belong to the 1900s and 00 to 69 to the 2000s, so 69
    // reads as 2069.
    QTest::newRow("311299") << "311299" << QDate(1999, 12, 31);
    QTest::newRow("010170") << "010170" << QDate(1970, 1, 1);
    QTest::newRow("010169") << "010169" << QDate(2069, 1, 1);
    QTest::newRow("290224") << "290224" << QDate(2024, 2, 29);
}

void TstExternoCnab::retornoAnos() {
    QFETCH(QString, ddmmaa);
    QFETCH(QDate, data);
    // 653 reads the credit date from 296 of a 341-shaped detail. 104 reads it from 294 of its own
    // detail, so that field is overwritten there.
    for (const QString& b : {QStringLiteral("653"), QStringLiteral("104")}) {
        TgbCobranca c;
        QStringList linhas;
        if (b == QLatin1String("653")) {
            linhas << cabecalho400(b)
                   << detalhe341(QStringLiteral("02"), QStringLiteral("12345678"), QStringLiteral("0000000123456"), ddmmaa);
        } else {
            linhas << cabecalho104_400() << Registro(400).em(1, detalhe104_400(QStringLiteral("001"))).em(294, ddmmaa).texto;
        }
        linhas << trailer400();
        c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("anos_") + b + QStringLiteral(".txt"), linhas);
        QVERIFY(lido(c));
        QCOMPARE(c.Titulos.Count(), 1);
        QCOMPARE(c.Titulos[0].DataCredito, data);
        QCOMPARE(c.Titulos[0].Cedente.ContaBancaria.Banco.Codigo(), b);
    }
}

void TstExternoCnab::retornoOcorrencias_data() {
    QTest::addColumn<QString>("layout"); // "341", "104-400", "104-240"
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<TTipoOcorrencia>("ocorrencia");
    auto r = [](const char* l, const char* cod, TTipoOcorrencia o) {
        QTest::newRow(QByteArray(l) + " " + cod) << QString::fromLatin1(l) << QString::fromLatin1(cod) << o;
    };
    // Several bank codes fold into one occurrence: 26, 30 and 56 all read as fee debit, and codes
    // outside the table fall into other occurrences.
    r("341", "03", toRetornoRegistroRecusado);
    r("341", "08", toRetornoLiquidado);
    r("341", "09", toRetornoBaixado);
    r("341", "11", toRetornoTituloEmSer);
    r("341", "17", toRetornoComandoRecusado);
    r("341", "26", toRetornoDebitoTarifas);
    r("341", "30", toRetornoDebitoTarifas);
    r("341", "31", toRetornoOutrasOcorrencias);
    r("341", "46", toRetornoDespesasSustacaoProtesto);
    r("341", "47", toRetornoOutrasOcorrencias);
    r("341", "56", toRetornoDebitoTarifas);
    r("341", "57", toRetornoOutrasOcorrencias);
    // The 104 400 occurrence has three digits. 012 and 030 both read as data changed, and 098
    // reads as another occurrence.
    r("104-400", "001", toRetornoRegistroConfirmado);
    r("104-400", "024", toRetornoBaixado);
    r("104-400", "012", toRetornoDadosAlterados);
    r("104-400", "030", toRetornoDadosAlterados);
    r("104-400", "033", toRetornoBaixaOuLiquidacaoEstornada);
    r("104-400", "099", toRetornoRegistroRecusado);
    r("104-400", "098", toRetornoOutrasOcorrencias);
    r("104-240", "02", toRetornoRegistroConfirmado);
    r("104-240", "30", toRetornoRegistroRecusado);
    r("104-240", "17", toRetornoLiquidado);
    r("104-240", "24", toRetornoRetiradoDeCartorio);
    r("104-240", "45", toRetornoDadosAlterados);
    r("104-240", "46", toRetornoOutrasOcorrencias);
}

void TstExternoCnab::retornoOcorrencias() {
    QFETCH(QString, layout);
    QFETCH(QString, codigo);
    QFETCH(TTipoOcorrencia, ocorrencia);
    QStringList linhas;
    if (layout == QLatin1String("341"))
        linhas << cabecalho400(QStringLiteral("341"))
               << detalhe341(codigo, QStringLiteral("12345678"), QStringLiteral("0000000123456"), QStringLiteral("000000"))
               << trailer400();
    else if (layout == QLatin1String("104-400"))
        linhas << cabecalho104_400() << detalhe104_400(codigo) << trailer400();
    else
        linhas << cabecalho240() << lote240()
               << segT(codigo, QStringLiteral("0000000001"), QStringLiteral("000000000123456"))
               << segU(QStringLiteral("000000000000041"), QStringLiteral("15052024")) << rodapeLote240()
               << rodapeArquivo240();
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("ocorrencias.txt"), linhas);
    QVERIFY(lido(c));
    QCOMPARE(c.Titulos.Count(), 1);
    QCOMPARE(c.Titulos[0].TipoOcorrencia, ocorrencia);
    // Only the 104 400 reader copies the occurrence code into MotivoRejeicaoComando, so only that
    // layout is checked for it.
    if (layout == QLatin1String("104-400")) QCOMPARE(c.Titulos[0].MotivoRejeicaoComando, codigo);
}

void TstExternoCnab::retorno240Valores() {
    TgbCobranca c;
    // Lines end with a bare LF here, and the reader must accept that as well as CR LF.
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("ret240.txt"),
                          {cabecalho240(), lote240(),
                           segT(QStringLiteral("06"), QStringLiteral("0000000001"), QStringLiteral("000000000123456")),
                           segU(QStringLiteral("000000000000041"), QStringLiteral("15052024")),
                           segT(QStringLiteral("02"), QStringLiteral("0000000002"), QStringLiteral("999999999999999")),
                           segU(QStringLiteral("000000000000000"), QStringLiteral("00000000")), rodapeLote240(),
                           rodapeArquivo240()},
                          "\n");
    QVERIFY(lido(c));
    QCOMPARE(c.LayoutArquivo, laCNAB240);
    QCOMPARE(c.NumeroArquivo, 42);
    // The date comes from 192 of the lot header and the number 42 from 184.
    QCOMPARE(c.DataArquivo.date(), QDate(2024, 2, 25));
    QCOMPARE(c.Titulos.Count(), 2);
    const TgbTitulo& t = c.Titulos[0];
    QCOMPARE(t.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("104"));
    QCOMPARE(t.Cedente.TipoInscricao, tiPessoaJuridica);
    QCOMPARE(t.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
    // The 240 reader keeps the whole 16-place beneficiary code, agency 01234 with its digit, and
    // the account with its leading zeros.
    QCOMPARE(t.Cedente.CodigoCedente, QStringLiteral("0000000000123456"));
    QCOMPARE(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("01234"));
    QCOMPARE(t.Cedente.ContaBancaria.DigitoAgencia, QStringLiteral("5"));
    QCOMPARE(t.Cedente.ContaBancaria.NumeroConta, QStringLiteral("000000056789"));
    QCOMPARE(t.Cedente.Nome, QStringLiteral("FRIGORIFICO SAO JOAO LTDA"));
    QCOMPARE(t.TipoOcorrencia, toRetornoLiquidado);
    // The nosso número keeps its leading zeros, as does the payer's 15-place number.
    QCOMPARE(t.NossoNumero, QStringLiteral("0000000001"));
    QCOMPARE(t.SeuNumero.trimmed(), QStringLiteral("NF123-1"));
    QCOMPARE(t.DataVencimento, QDate(2024, 5, 10));
    QCOMPARE(t.ValorDocumento, reais(123456));
    QCOMPARE(t.Sacado.TipoInscricao, tiPessoaFisica);
    QCOMPARE(t.Sacado.NumeroCPFCGC, QStringLiteral("000012345678909"));
    QCOMPARE(t.Sacado.Nome, QStringLiteral("JOSE DA CONCEICAO"));
    QCOMPARE(t.ValorDespesaCobranca, reais(250));
    QCOMPARE(t.MotivoRejeicaoComando.trimmed(), QStringLiteral("A1B2"));
    QCOMPARE(t.ValorMoraJuros, reais(41));
    QCOMPARE(t.ValorDesconto, reais(550));
    QCOMPARE(t.ValorAbatimento, reais(1000));
    QCOMPARE(t.ValorIOF, reais(1));
    QCOMPARE(t.ValorOutrasDespesas, reais(300));
    QCOMPARE(t.ValorOutrosCreditos, reais(100));
    QCOMPARE(t.DataCredito, QDate(2024, 5, 15));
    const TgbTitulo& t2 = c.Titulos[1];
    // Fifteen nines, the largest value the 15-place field holds, read back exactly in cents.
    QCOMPARE(t2.ValorDocumento, Currency::fromCents(999999999999999LL));
    QCOMPARE(t2.ValorMoraJuros, Currency());
    // An all-zero credit date in U reads as invalid, as in the 400 layouts.
    QVERIFY(!t2.DataCredito.isValid());
}

void TstExternoCnab::retorno240LinhasEstranhas_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QStringList>("nossos"); // nosso número of every title read, in order
    QTest::addColumn<QList<qint64>>("juros"); // ValorMoraJuros in cents of each
    const QString t1 = segT(QStringLiteral("06"), QStringLiteral("0000000001"), QStringLiteral("000000000123456"));
    const QString u1 = segU(QStringLiteral("000000000000041"), QStringLiteral("15052024"));
    const QString t2 = segT(QStringLiteral("02"), QStringLiteral("0000000002"), QStringLiteral("000000000000100"));
    const QString u2 = segU(QStringLiteral("000000000000007"), QStringLiteral("15052024"));
    // The empty QString gives an empty last line, which must not become a title or an error.
    QTest::newRow("linha em branco no fim")
        << QStringList{cabecalho240(), lote240(), t1, u1, t2, u2, rodapeLote240(), rodapeArquivo240(), QString()}
        << QStringList{"0000000001", "0000000002"} << QList<qint64>{41, 7};
    // A segment Y between two T/U pairs is passed over, and the titles on either side are read.
    QTest::newRow("segmento Y entre titulos")
        << QStringList{cabecalho240(), lote240(), t1, u1,
                       Registro(240).em(1, QStringLiteral("10400013")).em(14, QStringLiteral("Y")).texto, t2, u2,
                       rodapeLote240(), rodapeArquivo240()}
        << QStringList{"0000000001", "0000000002"} << QList<qint64>{41, 7};
}

void TstExternoCnab::retorno240LinhasEstranhas() {
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, nossos);
    QFETCH(QList<qint64>, juros);
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("estranho240.txt"), linhas);
    QVERIFY(lido(c));
    QStringList lidos;
    for (int i = 0; i < c.Titulos.Count(); ++i) lidos << c.Titulos[i].NossoNumero;
    QCOMPARE(lidos, nossos);
    for (int i = 0; i < juros.size(); ++i)
        if (juros[i] >= 0) QCOMPARE(c.Titulos[i].ValorMoraJuros, reais(juros[i]));
    // The last title read must carry its value, so a trailing line or a Y segment has not replaced
    // it with an empty one.
    QCOMPARE(c.Titulos[nossos.size() - 1].ValorDocumento.raw() > 0, true);
}

void TstExternoCnab::retorno104_400Recusado() {
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("ret104_400.txt"),
                          {cabecalho104_400(), detalhe104_400(QStringLiteral("099")), trailer400()});
    QVERIFY(lido(c));
    QCOMPARE(c.LayoutArquivo, laCNAB400);
    QCOMPARE(c.NumeroArquivo, 42);
    QCOMPARE(c.DataArquivo.date(), QDate(1970, 1, 1));
    QCOMPARE(c.Titulos.Count(), 1);
    const TgbTitulo& t = c.Titulos[0];
    QCOMPARE(t.TipoOcorrencia, toRetornoRegistroRecusado);
    // For 104 400 the refused occurrence keeps its three-digit code as the reason.
    QCOMPARE(t.MotivoRejeicaoComando, QStringLiteral("099"));
    QCOMPARE(t.Cedente.TipoInscricao, tiPessoaFisica);
    QCOMPARE(t.Cedente.ContaBancaria.NumeroConta, QStringLiteral("00000056789"));
    QCOMPARE(t.NossoNumero, QStringLiteral("0000000001"));
    QCOMPARE(t.Carteira, QStringLiteral("01"));
    QCOMPARE(t.ValorDocumento, reais(123456));
    QCOMPARE(t.ValorDespesaCobranca, reais(250));
    QCOMPARE(t.ValorMoraJuros, reais(41));
    QCOMPARE(t.ValorOutrosCreditos, reais(100));
    // The credit date at 294 is "010169", so the pivot places it in the 2000s.
    QCOMPARE(t.DataCredito, QDate(2069, 1, 1));
    QCOMPARE(t.Cedente.Nome, QStringLiteral("FRIGORIFICO SAO JOAO LTDA"));
}

void TstExternoCnab::retornoCabecalhoRecusado_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QString>("mensagem"); // %1: the file name
    QTest::addColumn<TLayoutArquivo>("layout");
    const QString d = detalhe341(QStringLiteral("02"), QStringLiteral("1"), QStringLiteral("0000000000001"),
                                 QStringLiteral("000000"));
    QString remessa240 = cabecalho240();
    // Index 142 is position 143: a 1 there marks a remittance, which the reader refuses as not a
    // return.
    remessa240[142] = QLatin1Char('1');
    QTest::newRow("240 remessa") << QStringList{remessa240, lote240(), rodapeArquivo240()}
                                 << QStringLiteral("%1 não é um arquivo de retorno de cobrança com layout CNAB240")
                                 << laCNAB240;
    QString remessa400 = cabecalho400(QStringLiteral("341"));
    // The return marker at 1 to 19 is replaced by the remittance marker.
    remessa400.replace(0, 19, QStringLiteral("01REMESSA01COBRANCA"));
    QTest::newRow("400 01REMESSA") << QStringList{remessa400, d, trailer400()}
                                   << QStringLiteral("%1 não é um arquivo de retorno de cobrança com layout CNAB400")
                                   << laCNAB400;
    QTest::newRow("399 caracteres")
        << QStringList{cabecalho400(QStringLiteral("341")).left(399), d, trailer400()}
        << QStringLiteral("%1 não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400") << laOutro;
    // Bank code 999 at 77 has no rules.
    QTest::newRow("banco sem regra")
        << QStringList{cabecalho400(QStringLiteral("999")), d, trailer400()}
        << QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível")
        << laCNAB400;
    QString l240 = lote240();
    // Index 8 to 10 is positions 9 to 11 of the lot header: T02 in place of T01.
    l240.replace(8, 3, QStringLiteral("T02"));
    QTest::newRow("lote nao T01") << QStringList{cabecalho240(), l240, rodapeLote240(), rodapeArquivo240()}
                                  << QStringLiteral("Este não é um lote de retorno de cobrança") << laCNAB240;
}

void TstExternoCnab::retornoCabecalhoRecusado() {
    QFETCH(QStringList, linhas);
    QFETCH(QString, mensagem);
    QFETCH(TLayoutArquivo, layout);
    TgbCobranca c;
    c.Titulos.Add(tituloBase(QStringLiteral("341")));
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("cab.txt"), linhas);
    // Messages with %1 name the file read, so %1 is filled with NomeArquivo before comparing.
    QCOMPARE(erroDe([&] { c.LerRetorno(); }), mensagem.contains(QLatin1String("%1")) ? mensagem.arg(c.NomeArquivo) : mensagem);
    // LayoutArquivo holds the layout recognised before the refusal, and laOutro when no width
    // matched.
    QCOMPARE(c.LayoutArquivo, layout);
    QCOMPARE(c.Titulos.Count(), 0);
}

void TstExternoCnab::retornoLinhaRuim_data() {
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<int>("linhaRuim");
    QTest::addColumn<int>("coluna");
    const QString bom = detalhe341(QStringLiteral("06"), QStringLiteral("12345678"), QStringLiteral("0000000123456"),
                                   QStringLiteral("150524"));
    QTest::newRow("341 detalhe curto")
        << QStringList{cabecalho400(QStringLiteral("341")), bom, bom.left(398), trailer400()} << 3 << 0;
    QTest::newRow("341 texto no valor")
        << QStringList{cabecalho400(QStringLiteral("341")), bom,
                       Registro(400).em(1, bom).em(153, QStringLiteral("00000001234X6")).texto, trailer400()}
        << 3 << 153;
    QTest::newRow("341 data impossivel")
        << QStringList{cabecalho400(QStringLiteral("341")), bom,
                       Registro(400).em(1, bom).em(296, QStringLiteral("310224")).texto, trailer400()}
        << 3 << 296;
    QTest::newRow("104 400 ocorrencia com letra")
        << QStringList{cabecalho104_400(), detalhe104_400(QStringLiteral("001")), detalhe104_400(QStringLiteral("0A1")),
                       trailer400()}
        << 3 << 80;
    const QString t1 = segT(QStringLiteral("06"), QStringLiteral("0000000001"), QStringLiteral("000000000123456"));
    const QString u1 = segU(QStringLiteral("000000000000041"), QStringLiteral("15052024"));
    QTest::newRow("240 U com letra")
        << QStringList{cabecalho240(), lote240(), t1, u1, t1,
                       Registro(240).em(1, u1).em(33, QStringLiteral("0000000000O0550")).texto, rodapeLote240(),
                       rodapeArquivo240()}
        << 6 << 33;
    const QString t2 = segT(QStringLiteral("02"), QStringLiteral("0000000002"), QStringLiteral("000000000000100"));
    const QString u2 = segU(QStringLiteral("000000000000007"), QStringLiteral("15052024"));
    QTest::newRow("240 T sem U")
        << QStringList{cabecalho240(), lote240(), t1, u1, t2, rodapeLote240(), rodapeArquivo240()} << 5 << 0;
    QTest::newRow("240 U sem T")
        << QStringList{cabecalho240(), lote240(), t1, u1, u2, rodapeLote240(), rodapeArquivo240()} << 5 << 0;
    QTest::newRow("240 T longo")
        << QStringList{cabecalho240(), lote240(), t1, u1, t1 + QStringLiteral("X"), u1, rodapeLote240(),
                       rodapeArquivo240()}
        << 5 << 0;
}

void TstExternoCnab::retornoLinhaRuim() {
    QFETCH(QStringList, linhas);
    QFETCH(int, linhaRuim);
    QFETCH(int, coluna);
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("ruim.txt"), linhas);
    const QString erro = erroDe([&] { c.LerRetorno(); });
    QVERIFY2(!erro.isEmpty() && !erro.startsWith(QLatin1String("(outra)")), qPrintable(erro));
    QVERIFY2(erro.contains(QString::number(linhaRuim)), qPrintable(erro));
    if (coluna > 0) QVERIFY2(erro.contains(QString::number(coluna)), qPrintable(erro));
    // A refusal keeps no title, not even those read from good lines before the bad one.
    QCOMPARE(c.Titulos.Count(), 0);
}

void TstExternoCnab::retornoDuasLinhas() {
    TgbCobranca c;
    c.Titulos.Add(tituloBase(QStringLiteral("341")));
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("duas.txt"), {cabecalho400(QStringLiteral("341")), trailer400()});
    bool ok = true;
    // Only a header and a trailer: LerRetorno returns false without any message, and the titles
    // already present are cleared.
    QCOMPARE(erroDe([&] { ok = c.LerRetorno(); }), QString());
    QVERIFY(!ok);
    QCOMPARE(c.Titulos.Count(), 0);
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/nao_existe.ret");
    // A missing file is refused with a message that names the path.
    QCOMPARE(erroDe([&] { c.LerRetorno(); }), QStringLiteral("O arquivo %1 não foi localizado").arg(c.NomeArquivo));
}

void TstExternoCnab::retornoSoCabecalhoERodape() {
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("vazio.txt"),
                          {cabecalho400(QStringLiteral("341")), Registro(400).em(1, QStringLiteral("2")).texto,
                           trailer400()});
    QVERIFY(lido(c));
    QCOMPARE(c.Titulos.Count(), 0);
}

void TstExternoCnab::idaEVolta_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<int>("semente");
    // Seeds 1 to 4 for each layout. QRandomGenerator with a fixed seed repeats, so a failure can
    // be replayed.
    for (int s = 1; s <= 4; ++s) {
        QTest::newRow(qPrintable(QStringLiteral("341 semente %1").arg(s))) << QStringLiteral("341") << s;
        QTest::newRow(qPrintable(QStringLiteral("104 240 semente %1").arg(s))) << QStringLiteral("104") << s;
    }
}

// Random titles: every line has the layout's width, sequences run unbroken, and the amounts and
// numbers the bank echoes in its return (laid from the remittance's fields) read back the same.
void TstExternoCnab::idaEVolta() {
    QFETCH(QString, banco);
    QFETCH(int, semente);
    QRandomGenerator g(semente);
    const bool c240 = banco == QLatin1String("104");
    // Between 1 and 40 titles.
    const int n = 1 + int(g.bounded(40));
    QList<TgbTitulo> titulos;
    for (int i = 0; i < n; ++i) {
        TgbTitulo t = tituloBase(banco);
        // The nosso número is at most 99999998, which fits the eight places the 400 detail gives
        // it.
        t.NossoNumero = QString::number(g.bounded(1, 99999999));
        t.SeuNumero = QStringLiteral("S%1").arg(g.bounded(1000000));
        // At most 1999999999 cents, multiplied by 1000 half the time: about 2·10^12 cents,
        // thirteen digits, which still fits the 400 field.
        t.ValorDocumento = reais(qint64(g.bounded(1, 2000000000)) * (g.bounded(2) ? 1000 : 1));
        t.ValorMoraJuros = reais(g.bounded(0, 100000));
        t.ValorAbatimento = reais(g.bounded(0, 100000));
        // Due dates spread over about 3000 days, with interest starting the next day.
        t.DataVencimento = QDate(2024, 1, 1).addDays(g.bounded(3000));
        t.DataMoraJuros = t.DataVencimento.addDays(1);
        t.Sacado.Nome = QStringLiteral("Cliente ação %1").arg(i);
        titulos << t;
    }
    const Arquivo a = remessa(banco, c240 ? laCNAB240 : laCNAB400, tmRemessa, m_pasta.path(), titulos);
    const int largura = c240 ? 240 : 400;
    // 240: two headers, P and Q for each title, two trailers, so 2n + 4. 400: header, one detail
    // per title, trailer, so n + 2.
    QCOMPARE(a.linhas.size(), c240 ? 2 * n + 4 : n + 2);
    for (int i = 0; i < a.linhas.size(); ++i) {
        QCOMPARE(a.linhas[i].size(), largura);
        if (!c240) QCOMPARE(a.linhas[i].right(6), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        else if (i >= 2 && i < a.linhas.size() - 2)
            QCOMPARE(campo(a.linhas[i], 9, 5), QStringLiteral("%1").arg(i - 1, 5, 10, QLatin1Char('0')));
    }
    // The bank's answer, built from the remittance's own fields.
    QStringList ret;
    if (!c240) {
        ret << cabecalho400(banco);
        for (int i = 0; i < n; ++i) {
            const QString& d = a.linhas[i + 1];
            // Each return detail copies the remittance's own fields: nosso número from 63, value
            // from 127 to 153, seu número from 38, interest from 161 to 267, and abatement from
            // 206 to 228.
            ret << Registro(400)
                       .em(1, detalhe341(QStringLiteral("02"), campo(d, 63, 8), campo(d, 127, 13), QStringLiteral("000000")))
                       .em(38, campo(d, 38, 25))
                       .em(267, campo(d, 161, 13))
                       .em(228, campo(d, 206, 13))
                       .texto;
        }
        ret << trailer400();
    } else {
        ret << cabecalho240() << lote240();
        for (int i = 0; i < n; ++i) {
            const QString& p = a.linhas[2 + 2 * i];
            // From each P: the nosso número 48-57 goes to T 47, the value from 86 to T 82, the seu
            // número 63-73 to T 59, the due date from 78 to T 74, interest from 127 to U 18, and
            // abatement from 181 to U 48.
            ret << Registro(240)
                       .em(1, segT(QStringLiteral("02"), campo(p, 48, 10), campo(p, 86, 15)))
                       .em(59, campo(p, 63, 11))
                       .em(74, campo(p, 78, 8))
                       .texto
                << Registro(240)
                       .em(1, segU(campo(p, 127, 15), QStringLiteral("00000000")))
                       .em(48, campo(p, 181, 15))
                       .texto;
        }
        ret << rodapeLote240() << rodapeArquivo240();
    }
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("volta.txt"), ret);
    QVERIFY(lido(c));
    QCOMPARE(c.Titulos.Count(), n);
    for (int i = 0; i < n; ++i) {
        const TgbTitulo& lido = c.Titulos[i];
        const TgbTitulo& ido = titulos[i];
        QCOMPARE(lido.ValorDocumento, ido.ValorDocumento);
        QCOMPARE(lido.ValorMoraJuros, ido.ValorMoraJuros);
        QCOMPARE(lido.ValorAbatimento, ido.ValorAbatimento);
        // In the 240 layout the seu número comes back zero-filled to eleven places, "S12" reading
        // as "00000000S12". The 400 layout keeps it as written.
        QCOMPARE(lido.SeuNumero.trimmed(), c240 ? ido.SeuNumero.rightJustified(11, QLatin1Char('0')) : ido.SeuNumero);
        // Compared as numbers, because each layout pads the nosso número with zeros differently.
        QCOMPARE(lido.NossoNumero.toLongLong(), ido.NossoNumero.toLongLong());
        if (c240) QCOMPARE(lido.DataVencimento, ido.DataVencimento);
    }
}

// ---- collection report ------------------------------------------------------------------------

void TstExternoCnab::relatorioOcorrencias_data() {
    QTest::addColumn<TTipoOcorrencia>("ocorrencia");
    QTest::addColumn<QString>("texto");
    QTest::newRow("registrar") << toRemessaRegistrar << QStringLiteral("Registrar o título no banco");
    QTest::newRow("debitar") << toRemessaDebitarEmConta << QStringLiteral("Debitar em conta");
    QTest::newRow("cancelar protesto") << toRemessaCancelarInstrucaoProtesto << QStringLiteral("Cancelar instrução de protesto");
    QTest::newRow("nome endereco") << toRemessaAlterarNomeEnderecoSacado << QStringLiteral("Alterar nome e endereço do sacado");
    QTest::newRow("outras remessa") << toRemessaOutrasOcorrencias << QStringLiteral("Outras ocorrências de remessa");
    // Occurrences without a text of their own fall back to "Outra ocorrência não identificada".
    QTest::newRow("numero controle") << toRemessaAlterarNumeroControle << QStringLiteral("Outra ocorrência não identificada");
    QTest::newRow("confirmado") << toRetornoRegistroConfirmado << QStringLiteral("Registro do título foi confirmado");
    QTest::newRow("liquidado") << toRetornoLiquidado << QStringLiteral("O título foi liquidado");
    QTest::newRow("em cartorio") << toRetornoLiquidadoEmCartorio << QStringLiteral("Outra ocorrência não identificada");
    QTest::newRow("estornada") << toRetornoBaixaOuLiquidacaoEstornada << QStringLiteral("Baixa / liquidação estornada");
    QTest::newRow("endereco") << toRetornoRecebimentoInstrucaoAlterarEnderecoSacado
                              << QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    QTest::newRow("dispensar juros") << toRetornoRecebimentoInstrucaoDispensarJuros
                                     << QStringLiteral("Recebimento de instrucão para dispensar juros");
    QTest::newRow("sustacao") << toRetornoDespesasSustacaoProtesto << QStringLiteral("Despesas com sustação de protesto");
    QTest::newRow("tarifas") << toRetornoDebitoTarifas << QStringLiteral("Débito de tarifas");
    QTest::newRow("depositaria") << toRetornoAcertoDepositaria << QStringLiteral("Outra ocorrência não identificada");
    QTest::newRow("outras retorno") << toRetornoOutrasOcorrencias << QStringLiteral("Outra ocorrência de retorno");
    QTest::newRow("tipo cobranca") << toRetornoTipoCobrancaAlterado << QStringLiteral("Tipo de cobrança alterado");
}

void TstExternoCnab::relatorioOcorrencias() {
    QFETCH(TTipoOcorrencia, ocorrencia);
    QFETCH(QString, texto);
    TgbCobranca c;
    TgbTitulo t;
    t.TipoOcorrencia = ocorrencia;
    t.ValorDocumento = reais(100);
    c.Titulos.Add(t);
    const QStringList r = c.GerarRelatorio();
    QVERIFY(r.contains(QStringLiteral("Tipo ocorrência  : ") + texto));
}

void TstExternoCnab::relatorioTituloCompleto() {
    // A locale with a different decimal point and date order, to show the report ignores the
    // default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the station's locale must not matter
    TgbCobranca c;
    c.NomeArquivo = QStringLiteral("CB030501.RET");
    c.NumeroArquivo = 27;
    c.DataArquivo = QDateTime(QDate(2024, 5, 3), QTime(14, 30, 15), Qt::UTC);
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRetornoTeste;
    TgbTitulo t = tituloBase(QStringLiteral("341"));
    t.TipoOcorrencia = toRetornoLiquidado;
    t.MotivoRejeicaoComando = QStringLiteral("A1");
    t.DataCredito = QDate(2024, 5, 15);
    t.ValorDespesaCobranca = reais(250);
    t.ValorDesconto = reais(550);
    t.DataDesconto = QDate(2024, 5, 5);
    t.ValorOutrosCreditos = reais(100);
    t.ValorOutrasDespesas = reais(300);
    t.ValorIOF = reais(123456789);
    t.Instrucoes = QStringList{QStringLiteral("Linha um"), QStringLiteral("Linha dois")};
    t.DataMoraJuros = QDate();
    t.Sacado.Endereco.CEP = QStringLiteral("80010100");
    t.DataOcorrencia = QDate(2024, 2, 29);
    t.DataProtesto = QDate(2024, 6, 9);
    t.DataBaixa = QDate(2024, 9, 7);
    t.Cedente.Endereco.Rua = QStringLiteral("Rua A");
    t.Cedente.Endereco.CEP = QStringLiteral("80010000");
    c.Titulos.Add(t);
    const QStringList r = c.GerarRelatorio();
    // The locale is restored before any comparison. A failing QCOMPARE returns from the slot, and
    // the changed default would otherwise leak into later tests.
    QLocale::setDefault(QLocale::system());
    const QString igual(80, QLatin1Char('='));
    // The report opens with a line of eighty '=', a blank, five file lines, a blank, another
    // eighty '=' and a blank, then the title's block.
    QCOMPARE(r.value(0), igual);
    QCOMPARE(r.value(1), QString());
    QCOMPARE(r.value(2), QStringLiteral("Nome do arquivo  : CB030501.RET"));
    QCOMPARE(r.value(3), QStringLiteral("Número do arquivo: 27"));
    QVERIFY2(r.value(4).startsWith(QStringLiteral("Data do arquivo  : 03/05/2024 14:30")), qPrintable(r.value(4)));
    QCOMPARE(r.value(5), QStringLiteral("Layout do arquivo: CNAB240"));
    QCOMPARE(r.value(6), QStringLiteral("Tipo de movimento: Retorno - Teste"));
    QCOMPARE(r.value(7), QString());
    QCOMPARE(r.value(8), igual);
    QCOMPARE(r.value(9), QString());
    QCOMPARE(r.value(10), QStringLiteral("Tipo ocorrência  : O título foi liquidado"));
    const QStringList esperado{
        QStringLiteral("Motivo rejeição  : A1"),
        QStringLiteral("Seu número       : NF123-1"),
        QStringLiteral("Nosso número     : 12345678"),
        QStringLiteral("Carteira         : 109"),
        QStringLiteral("Número documento : 123/1"),
        QStringLiteral("Data documento   : 10/04/2024"),
        QStringLiteral("Data vencimento  : 10/05/2024"),
        QStringLiteral("Data crédito     : 15/05/2024"),
        QStringLiteral("Valor documento  : 1234,56"),
        QStringLiteral("Despesa cobrança : 2,50"),
        QStringLiteral("Valor abatimento : 10,00"),
        QStringLiteral("Desconto até     : 05/05/2024"),
        QStringLiteral("Vr. desconto/dia : 5,50"),
        QStringLiteral("Valor mora/juros : 0,41"),
        QStringLiteral("Valor IOF        : 1.234.567,89"),
        QStringLiteral("Outros acréscimos: 1,00"),
    };
    for (const QString& l : esperado) QVERIFY2(r.contains(l), qPrintable(l + QLatin1Char('\n') + r.join(QLatin1Char('\n'))));
    // 1234,56 - 2,50 - 10,00 - 5,50 + 0,41 + 1,00 - 3,00
    QVERIFY2(r.contains(QStringLiteral("Valor do crédito : 1.214,97")), qPrintable(r.join(QLatin1Char('\n'))));
    QVERIFY(r.contains(QStringLiteral("CEDENTE")));
    // The CNPJ is shown masked, and the label names CNPJ because the beneficiary is a legal
    // person.
    QVERIFY(r.contains(QStringLiteral(" Nome / CNPJ     : Frigorífico São João Ltda / 12.345.678/0001-95")));
    // The bank code with its digit and name, then agency and account with its digit.
    QVERIFY(r.contains(QStringLiteral(" Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 56789-0")));
    QVERIFY(r.contains(QStringLiteral(" Código cedente  : 123456-7")));
    QVERIFY(r.contains(QStringLiteral("SACADO")));
    QVERIFY(r.contains(QStringLiteral(" Nome / CPF      : José da Conceição / 123.456.789-09")));
    QVERIFY(r.contains(QStringLiteral(" Endereço        : Rua das Acácias 100 Apto 2 - Centro - Curitiba - PR - 80010-100")));
    // Both instructions share the line after this label, followed by a blank and a line of eighty
    // '-' that ends the report.
    const int ins = r.indexOf(QStringLiteral("<INSTRUÇÕES>     :"));
    QVERIFY(ins > 0);
    QVERIFY(r.value(ins + 1).contains(QStringLiteral("Linha um")) && r.value(ins + 1).contains(QStringLiteral("Linha dois")));
    QCOMPARE(r.value(ins + 2), QString());
    QCOMPARE(r.value(ins + 3), QString(80, QLatin1Char('-')));
    QCOMPARE(r.size(), ins + 4);
    // the whole title block in the order the clerk reads it
    const QStringList bloco{
        QStringLiteral("Tipo ocorrência  : O título foi liquidado"),
        esperado[0], esperado[1], esperado[2], esperado[3], esperado[4], esperado[5], esperado[6],
        QStringLiteral("Data ocorrência  : 29/02/2024"),
        esperado[7], esperado[8], esperado[9], esperado[10], esperado[11], esperado[12], esperado[13],
        esperado[15], esperado[14],
        QStringLiteral("Valor do crédito : 1.214,97"),
        QStringLiteral("Protestar em     : 09/06/2024"),
        QStringLiteral("Baixar em        : 07/09/2024"),
        QStringLiteral("CEDENTE"),
        QStringLiteral(" Nome / CNPJ     : Frigorífico São João Ltda / 12.345.678/0001-95"),
        QStringLiteral(" Endereço        : Rua A   -  -  -  - 80010-000"),
        QStringLiteral(" Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 56789-0"),
        QStringLiteral(" Código cedente  : 123456-7"),
        QStringLiteral("SACADO"),
        QStringLiteral(" Nome / CPF      : José da Conceição / 123.456.789-09"),
        QStringLiteral(" Endereço        : Rua das Acácias 100 Apto 2 - Centro - Curitiba - PR - 80010-100"),
        QStringLiteral("<INSTRUÇÕES>     :"),
    };
    // The whole block from index 10 in the clerk's order: the occurrence date sits after the due
    // date, and other credits come before IOF.
    QCOMPARE(r.mid(10, ins + 1 - 10).join(QLatin1Char('\n')), bloco.join(QLatin1Char('\n')));
}

void TstExternoCnab::relatorioTituloMinimo() {
    TgbCobranca c;
    // An unknown movement and layout, with a title that has only a value.
    c.TipoMovimento = tmOutro;
    c.LayoutArquivo = laOutro;
    TgbTitulo t;
    t.ValorDocumento = reais(100);
    c.Titulos.Add(t);
    const QStringList r = c.GerarRelatorio();
    QVERIFY(r.contains(QStringLiteral("Layout do arquivo: Outro")));
    QVERIFY(r.contains(QStringLiteral("Tipo de movimento: Outro")));
    // A default title has the registration occurrence, so its block starts there.
    const int i = r.indexOf(QStringLiteral("Tipo ocorrência  : Registrar o título no banco"));
    QVERIFY(i > 0);
    // Only value, beneficiary and payer appear: no dates, codes or totals for fields left unset.
    QCOMPARE(r.value(i + 1), QStringLiteral("Valor documento  : 1"));
    QCOMPARE(r.value(i + 2), QStringLiteral("CEDENTE"));
    QVERIFY(r.value(i + 3).startsWith(QStringLiteral(" Nome / CPF      : ")));
    QCOMPARE(r.value(i + 4), QStringLiteral("SACADO"));
    QVERIFY(r.value(i + 5).startsWith(QStringLiteral(" Nome / CPF      : ")));
    QCOMPARE(r.value(i + 6), QString());
    QCOMPARE(r.value(i + 7), QString(80, QLatin1Char('-')));
    // The block ends with a blank and a line of eighty '-', which is the end of the report.
    QCOMPARE(r.size(), i + 8);
}


void TstExternoCnab::relatorioLinhasCondicionais() {
    TgbCobranca c;
    TgbTitulo t = tituloBase(QStringLiteral("341"));
    t.Cedente.TipoInscricao = tiOutro;
    t.Cedente.NumeroCPFCGC = QStringLiteral("ABC-123");
    // With this flag set, the nosso número is shown with its dash and digit, computed by
    // CalcularDigitoNossoNumero.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    // A discount without a date shows "Valor desconto", not the per-day line.
    t.ValorDesconto = reais(550);      // no discount date: one line
    // An abatement date adds "Abatimento até". An interest date turns the interest into "Juros a
    // partir de" and "Valor juros/dia".
    t.DataAbatimento = QDate(2024, 5, 1);
    t.DataProtesto = QDate(2024, 6, 9);
    t.DataBaixa = QDate(2024, 9, 7);
    t.DataOcorrencia = QDate(2024, 2, 29);
    c.Titulos.Add(t);
    const QStringList r = c.GerarRelatorio();
    const QString tudo = r.join(QLatin1Char('\n'));
    // With type other, the label reads "Inscrição" and the number is shown as typed, with no mask.
    for (const QString& l : {QStringLiteral(" Nome / Inscrição: Frigorífico São João Ltda / ABC-123"),
                             QStringLiteral("Valor desconto   : 5,50"),
                             QStringLiteral("Abatimento até   : 01/05/2024"),
                             QStringLiteral("Juros a partir de: 10/05/2024"),
                             QStringLiteral("Valor juros/dia  : 0,41"),
                             QStringLiteral("Data ocorrência  : 29/02/2024"),
                             QStringLiteral("Protestar em     : 09/06/2024"),
                             QStringLiteral("Baixar em        : 07/09/2024"),
                             QStringLiteral("Nosso número     : 12345678-") + t.CalcularDigitoNossoNumero()})
        QVERIFY2(r.contains(l), qPrintable(l + QLatin1Char('\n') + tudo));
    // Lines the title has no data for are absent: no per-day discount, no mora line, no credit
    // total, no IOF and no instructions.
    QVERIFY(!tudo.contains(QStringLiteral("Vr. desconto/dia")));
    QVERIFY(!tudo.contains(QStringLiteral("Valor mora/juros")));
    QVERIFY(!tudo.contains(QStringLiteral("Valor do crédito")));
    QVERIFY(!tudo.contains(QStringLiteral("Valor IOF")));
    QVERIFY(!tudo.contains(QStringLiteral("<INSTRUÇÕES>")));
}

// ---- registration client ------------------------------------------------------------------------

void TstExternoCnab::leitoresDeResposta() {
    const QByteArray ok = "{\"_status\":\"sucesso\",\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"ab-12_Z\"}],\"_falha\":[]}}";
    // "_status" sucesso gives SUCESSO, and the id is read from the first entry of "_sucesso".
    QCOMPARE(SituacaoInclusao(ok), QStringLiteral("SUCESSO"));
    QCOMPARE(IdIntegracaoIncluido(ok), QStringLiteral("ab-12_Z"));
    const QByteArray falha =
        "{\"_dados\":{\"_sucesso\":[],\"_falha\":[{\"_erro\":{\"erros\":{\"SacadoCPFCNPJ\":\"Inv\\u00e1lido\"}}}]}}";
    // A non-empty "_falha" gives ERRO even when no "_status" is present.
    QCOMPARE(SituacaoInclusao(falha), QStringLiteral("ERRO"));
    const QString erros = ErrosInclusao(falha);
    QVERIFY2(erros.contains(QStringLiteral("SacadoCPFCNPJ")) && erros.contains(QStringLiteral("Inválido")), qPrintable(erros));
    // The errors are flattened into text, with no braces left.
    QVERIFY(!erros.contains(QLatin1Char('{')) && !erros.contains(QLatin1Char('}')));
    QCOMPARE(ProtocoloImpressao("{\"_dados\":{\"protocolo\":\"PRT-9\"}}"), QStringLiteral("PRT-9"));
    // With no success list there is no id to return, so the reader throws instead of answering
    // empty.
    QVERIFY(!erroDe([] { IdIntegracaoIncluido("{\"_dados\":{}}"); }).isEmpty());
    // A body that is not JSON also throws.
    QVERIFY(!erroDe([] { ProtocoloImpressao("<html>erro</html>"); }).isEmpty());
}

void TstExternoCnab::situacaoImprimivel_data() {
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<bool>("imprimivel");
    // Only EMITIDO and REGISTRADO count as printable. Failure, saved and rejected slips are never
    // fetched.
    QTest::newRow("EMITIDO") << "EMITIDO" << true;
    QTest::newRow("REGISTRADO") << "REGISTRADO" << true;
    QTest::newRow("falha") << "falha" << false;
    QTest::newRow("Salvo") << "Salvo" << false;
    QTest::newRow("REJEITADO") << "REJEITADO" << false;
}

void TstExternoCnab::situacaoImprimivel() {
    QFETCH(QString, situacao);
    QFETCH(bool, imprimivel);
    QCOMPARE(SituacaoImprimivel(situacao), imprimivel);
}

void TstExternoCnab::idIntegracaoValido_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valido");
    // Per the rows, only ASCII letters, digits, '-' and '_' pass. Slashes, blanks, '&', '=',
    // accented letters and the empty string are refused.
    QTest::newRow("letras digitos") << "aB3-x_9" << true;
    QTest::newRow("barra") << "../x" << false;
    QTest::newRow("espaco") << "a b" << false;
    QTest::newRow("e comercial") << "a&b=1" << false;
    QTest::newRow("vazio") << "" << false;
    QTest::newRow("acento") << QStringLiteral("ação") << false;
}

void TstExternoCnab::idIntegracaoValido() {
    QFETCH(QString, id);
    QFETCH(bool, valido);
    QCOMPARE(IdIntegracaoValido(id), valido);
}

void TstExternoCnab::registroNoServico_data() {
    QTest::addColumn<int>("resposta"); // EstadoPlugBoleto::Resposta
    QTest::addColumn<int>("statusRoteiro");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<bool>("tokenCerto");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("situacao");
    using R = brexa::fakes::EstadoPlugBoleto::Resposta;
    // The first status is the one scripted; the last two columns are what the client must see. The
    // empty account and the wrong token are answered 400 and 403 whatever was scripted.
    QTest::newRow("sucesso") << int(R::Sucesso) << 200 << "12345" << true << 200 << "SUCESSO";
    QTest::newRow("200 com _falha") << int(R::Falha200) << 200 << "12345" << true << 200 << "ERRO";
    QTest::newRow("400 sem conta") << int(R::Sucesso) << 200 << "" << true << 400 << "";
    QTest::newRow("403 token errado") << int(R::Sucesso) << 200 << "12345" << false << 403 << "";
    QTest::newRow("500") << int(R::Status) << 500 << "12345" << true << 500 << "";
}

void TstExternoCnab::registroNoServico() {
    QFETCH(int, resposta);
    QFETCH(int, statusRoteiro);
    QFETCH(QString, conta);
    QFETCH(bool, tokenCerto);
    QFETCH(int, status);
    QFETCH(QString, situacao);
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    brexa::fakes::FakePlugBoleto fake(estado);
    // inicia() returns nonzero once the service is listening. The test stops here if it could not
    // start.
    QVERIFY(fake.inicia() != 0);
    // One scripted reply, with the id the service hands back on success.
    estado->roteiro.enqueue({brexa::fakes::EstadoPlugBoleto::Resposta(resposta), statusRoteiro, QStringLiteral("id-77")});
    ConfiguracaoPlugBoleto cfg;
    cfg.CnpjSH = QString::fromLatin1(estado->cnpjSh);
    // A token of f's that cannot match estado->tokenSh.
    cfg.TokenSH = tokenCerto ? QString::fromLatin1(estado->tokenSh) : QStringLiteral("ffffffffffffffffffffffffffffffff");
    cfg.EnderecoApi = QUrl(QString::fromLatin1(fake.base()));
    cfg.EnderecoImpressao = cfg.EnderecoApi;
    ClientePlugBoleto cliente(cfg, QStringLiteral("12345678000195"));
    QJsonObject o{{QStringLiteral("CedenteContaNumero"), conta},
                  {QStringLiteral("SacadoNome"), QStringLiteral("José \"Zé\" d") + QChar(1) + QStringLiteral("Ávila")}};
    const QByteArray corpo = JsonSoAscii(QJsonDocument(QJsonArray{o}).toJson(QJsonDocument::Compact));
    const auto r = cliente.Post(QUrl(QString::fromLatin1(fake.base()) + QStringLiteral("/api/v1/boletos/lote")), corpo);
    // respondeu() means an answer arrived, so 400, 403 and 500 still pass here, and the status
    // decides the row.
    QVERIFY2(r.respondeu(), qPrintable(r.mensagemFalha));
    QCOMPARE(r.status, status);
    if (!situacao.isEmpty()) QCOMPARE(SituacaoInclusao(r.corpo), situacao);
    if (situacao == QLatin1String("SUCESSO")) {
        QCOMPARE(IdIntegracaoIncluido(r.corpo), QStringLiteral("id-77"));
        QVERIFY(estado->boletos.contains(QStringLiteral("id-77")));
        // the payer's name reached the service as valid JSON and reads back unchanged
        const QJsonDocument d = QJsonDocument::fromJson(estado->boletos.value(QStringLiteral("id-77")).corpo);
        // The stored body may be the array sent or its single object, so both shapes are accepted.
        const QJsonObject guardado = d.isArray() ? d.array().at(0).toObject() : d.object();
        QCOMPARE(guardado.value(QStringLiteral("SacadoNome")).toString(), QStringLiteral("José \"Zé\" d") + QChar(1) + QStringLiteral("Ávila"));
    }
    if (situacao == QLatin1String("ERRO")) QVERIFY(!ErrosInclusao(r.corpo).isEmpty());
}

void TstExternoCnab::cabecalhosDoCliente() {
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    brexa::fakes::FakePlugBoleto fake(estado);
    QVERIFY(fake.inicia() != 0);
    ConfiguracaoPlugBoleto cfg;
    cfg.CnpjSH = QString::fromLatin1(estado->cnpjSh);
    cfg.TokenSH = QString::fromLatin1(estado->tokenSh);
    cfg.EnderecoApi = QUrl(QString::fromLatin1(fake.base()));
    cfg.EnderecoImpressao = cfg.EnderecoApi;
    ClientePlugBoleto cliente(cfg, QStringLiteral("98765432000198"));
    const auto r = cliente.Get(QUrl(QString::fromLatin1(fake.base()) + QStringLiteral("/api/v1/boletos?IdIntegracao=nada")));
    QVERIFY2(r.respondeu(), qPrintable(r.mensagemFalha));
    QCOMPARE(r.status, 200);
    // Exactly one request, with the query string kept out of caminho.
    QCOMPARE(fake.requisicoes().size(), 1);
    const auto& q = fake.requisicoes().first();
    QCOMPARE(q.metodo, QByteArray("GET"));
    QCOMPARE(q.caminho, QByteArray("/api/v1/boletos"));
    // Each call carries the integrator's CNPJ and token, the beneficiary's CNPJ given to the
    // client, a JSON content type and Basic authorisation.
    QCOMPARE(q.cabecalho("cnpj-sh"), estado->cnpjSh);
    QCOMPARE(q.cabecalho("token-sh"), estado->tokenSh);
    QCOMPARE(q.cabecalho("cnpj-cedente"), QByteArray("98765432000198"));
    QVERIFY(q.cabecalho("content-type").startsWith("application/json"));
    QVERIFY(q.cabecalho("authorization").startsWith("Basic "));
    QVERIFY(QJsonDocument::fromJson(r.corpo).object().value(QStringLiteral("_dados")).toArray().isEmpty());
}

void TstExternoCnab::jsonSoAscii() {
    const QByteArray entrada = QJsonDocument(QJsonObject{{QStringLiteral("n"), QStringLiteral("Ação \"x\" \\ é")}})
                                   .toJson(QJsonDocument::Compact);
    const QByteArray saida = JsonSoAscii(entrada);
    for (char ch : saida) QVERIFY(uchar(ch) < 128);
    // Either hex case is accepted for the ç escape.
    QVERIFY(saida.contains("\\u00e7") || saida.contains("\\u00E7"));
    // Quotes, backslash and accented letters read back unchanged once the ASCII body is parsed as
    // JSON.
    QCOMPARE(QJsonDocument::fromJson(saida).object().value(QStringLiteral("n")).toString(),
             QStringLiteral("Ação \"x\" \\ é"));
}

// Four titles of one company registered in one run: an id and the account's remittance type are
// stored only for the one the service accepted; the log shows what happened to each.
void TstExternoCnab::registroGravaNoBanco() {
    BoundFixture fx;
    // Four titles of company 77 on one account whose remittance type is PM.
    fx.bindAfter(QStringLiteral(
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (77, 'FRIGO TESTE', '12.345.678/0001-95');"
        "INSERT INTO brexa_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, numero_conta, tipo_remessa)"
        " VALUES (7701, 77, '61061', 'PM');"
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_conta_corrente,"
        " numero_titulo_banco, valor, codigo_banco) VALUES"
        " (770001, 77, 7701, '61000001', 380.5, 341), (770002, 77, 7701, '61000002', 1.0001, 341),"
        " (770003, 77, 7701, '61000003', 2, 341), (770004, 77, 7701, '61000004', 3, 341);"));
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    brexa::fakes::FakePlugBoleto fake(estado);
    QVERIFY(fake.inicia() != 0);
    using R = brexa::fakes::EstadoPlugBoleto::Resposta;
    // Replies are served in order: the first title succeeds with id-A1, the second gets 200 with a
    // "_falha", and the third gets 500.
    estado->roteiro.enqueue({R::Sucesso, 200, QStringLiteral("id-A1")});
    estado->roteiro.enqueue({R::Falha200, 200, QString()});
    estado->roteiro.enqueue({R::Status, 500, QString()});
    auto& amb = AmbientePlugBoletoAtual();
    // The client's settings are global. A copy is taken here and written back after the run.
    const AmbientePlugBoleto antes = amb;
    amb.Configuracao.CnpjSH = QString::fromLatin1(estado->cnpjSh);
    amb.Configuracao.TokenSH = QString::fromLatin1(estado->tokenSh);
    amb.Configuracao.EnderecoApi = QUrl(QString::fromLatin1(fake.base()));
    amb.Configuracao.EnderecoImpressao = amb.Configuracao.EnderecoApi;
    // A no-op wait, so pauses between requests do not slow the test.
    amb.Espera = [](int) {};
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    // Messages shown to the user are recorded instead of displayed. The previous service is put
    // back after the run.
    auto anterior = brexa::setMessageService(mensagens);

    // (every capital A with acute goes as a plain A to this service: a name without one)
    const QString nome = QStringLiteral("José \"Zé\" d") + QChar(1) + QStringLiteral("Évora");
    brexa::db::Query titulos;
    // The fourth title gets a NULL account, which gives the "Campos Obrigatórios" message checked
    // below.
    titulos.setSQL(QStringLiteral(
        "SELECT t.sequencial_titulo_receber, t.numero_titulo_banco,"
        " t.sequencial_conta_corrente AS seq_conta_corrente_default,"
        " CAST(0 AS numeric) AS desconto_abatimento, CAST(0 AS numeric) AS valor_multa, CAST(0 AS numeric) AS dias_protesto,"
        " CASE WHEN t.sequencial_titulo_receber = 770004 THEN NULL ELSE '61061' END AS conta_corrente_default,"
        " '341' AS codigo_banco, :nome AS nome_cliente, t.valor"
        " FROM brexa_fin.titulo_receber t WHERE t.codigo_empresa = 77 ORDER BY 1"));
    titulos.paramByName(QStringLiteral("nome")).setValue(nome);
    titulos.open();
    brexa::db::Query obs;
    obs.setSQL(QStringLiteral("SELECT 'Pagar em dia. Obrigado.' AS observacao_boleto"));
    obs.open();
    QTextEdit log;
    const QString erro = erroDe([&] { RegistraBoletosPlugBoleto(&titulos, &obs, &log); });
    // Both global settings are restored before any comparison, so a failing QCOMPARE, which
    // returns from the slot, cannot leave them changed for later tests.
    brexa::setMessageService(anterior);
    amb = antes;
    QCOMPARE(erro, QString());

    // Only 770001 gets its id, and the account's remittance type PM copied onto it. The refused,
    // failed and incomplete titles keep both empty.
    QCOMPARE(fx.m_tdb.value(QStringLiteral(
                 "SELECT string_agg(sequencial_titulo_receber || '=' || coalesce(id_integracao_plugboleto, '-') || '/'"
                 " || coalesce(tipo_remessa, '-'), ',' ORDER BY sequencial_titulo_receber) FROM brexa_fin.titulo_receber WHERE codigo_empresa = 77")),
             QStringLiteral("770001=id-A1/PM,770002=-/-,770003=-/-,770004=-/-"));
    // what reached the service: valid JSON carrying the payer as typed, the company of the title
    QVERIFY(estado->boletos.contains(QStringLiteral("id-A1")));
    const QJsonDocument d = QJsonDocument::fromJson(estado->boletos.value(QStringLiteral("id-A1")).corpo);
    const QJsonObject o = d.isArray() ? d.array().at(0).toObject() : d.object();
    QCOMPARE(o.value(QStringLiteral("SacadoNome")).toString(), nome);
    QCOMPARE(o.value(QStringLiteral("CedenteContaNumero")).toString(), QStringLiteral("61061"));
    // The observation is cut at its sentences into two messages, with no third key.
    QCOMPARE(o.value(QStringLiteral("TituloMensagem01")).toString(), QStringLiteral("Pagar em dia."));
    QCOMPARE(o.value(QStringLiteral("TituloMensagem02")).toString(), QStringLiteral("Obrigado."));
    QVERIFY(!o.contains(QStringLiteral("TituloMensagem03")));
    int posts = 0;
    for (const auto& q : fake.requisicoes()) {
        if (q.caminho != "/api/v1/boletos/lote") continue;
        ++posts;
        QCOMPARE(q.cabecalho("cnpj-cedente"), QByteArray("12345678000195"));
        // Every byte of every body is ASCII, and the token never travels in a body.
        for (char ch : q.corpo) QVERIFY(uchar(ch) < 128);
        QVERIFY(!q.corpo.contains(estado->tokenSh));
    }
    // Four POSTs, one per title, even after the 500.
    QCOMPARE(posts, 4);
    const QString texto = log.toPlainText();
    QVERIFY2(texto.contains(QStringLiteral("Boleto com título nosso número 61000001 foi incluído.")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Ocorreu um erro:")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Boleto com o título nosso número 61000004 não foi incluído. ")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ")), qPrintable(texto));
    // The title answered with 500 must still be named in the log.
    QVERIFY2(texto.contains(QStringLiteral("61000003")), qPrintable(texto)); // another status is not dropped silently
    QVERIFY(!texto.contains(QString::fromLatin1(estado->tokenSh)));
    QVERIFY2(mensagens->texts().join(QLatin1Char('|')).contains(
                 QStringLiteral(" Boleto 61000004 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.")),
             qPrintable(mensagens->texts().join(QLatin1Char('|'))));
    fx.release();
}

void TstExternoCnab::impressaoGuardaPorModo_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<bool>("pronta");
    QTest::addColumn<QString>("linhas"); // stored slips per title after the run
    QTest::addColumn<QString>("origemGravada");
    QTest::newRow("E-DOC") << "E-DOC" << "GESTAO_VENDAS" << true
                           << "880001=1,880002=1,880003=0,880004=0,880005=1" << "A";
    QTest::newRow("TITULOS_RECEBER") << "TITULOS_RECEBER" << "FINANCEIRO" << true
                                     << "880001=1,880002=2,880003=0,880004=0,880005=1" << "M";
    QTest::newRow("download nao pronto") << "E-DOC" << "GESTAO_VENDAS" << false
                                         << "880001=0,880002=1,880003=0,880004=0,880005=0" << "";
}

// Each registered slip is fetched and stored as its title's PDF; a title without id or in failure
// is passed over, and a download that is not a PDF is never stored.
void TstExternoCnab::impressaoGuardaPorModo() {
    QFETCH(QString, modo);
    QFETCH(QString, origem);
    QFETCH(bool, pronta);
    QFETCH(QString, linhas);
    QFETCH(QString, origemGravada);
    BoundFixture fx;
    // 880003 has no id, 880004 is in failure, and 880005 has the largest value a numeric(15,4)
    // holds.
    fx.bindAfter(QStringLiteral(
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (88, 'FRIGO TESTE', '12.345.678/0001-95');"
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, id_integracao_plugboleto)"
        " VALUES (880001, 88, 1.0001, 'id-P1'), (880002, 88, 2, 'id-P2'), (880003, 88, 3, NULL),"
        " (880004, 88, 4, 'id-P4'), (880005, 88, 99999999999.9999, 'id-P5');"
        "INSERT INTO brexa_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo)"
        " VALUES (-1, 880002, 'anterior.pdf');"));
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    // Two service objects share one state: one answers the API address and the other the print
    // address, so the two configured addresses are told apart.
    brexa::fakes::FakePlugBoleto api(estado), download(estado);
    QVERIFY(api.inicia() != 0);
    QVERIFY(download.inicia() != 0);
    for (const QString& id : {QStringLiteral("id-P1"), QStringLiteral("id-P2"), QStringLiteral("id-P5")})
        estado->boletos.insert(id, brexa::fakes::EstadoPlugBoleto::Boleto{});
    brexa::fakes::EstadoPlugBoleto::Boleto falha;
    falha.situacao = QStringLiteral("falha");
    estado->boletos.insert(QStringLiteral("id-P4"), falha);
    estado->impressaoPronta = pronta;
    auto& amb = AmbientePlugBoletoAtual();
    const AmbientePlugBoleto antes = amb;
    amb.Configuracao.CnpjSH = QString::fromLatin1(estado->cnpjSh);
    amb.Configuracao.TokenSH = QString::fromLatin1(estado->tokenSh);
    amb.Configuracao.EnderecoApi = QUrl(QString::fromLatin1(api.base()));
    amb.Configuracao.EnderecoImpressao = QUrl(QString::fromLatin1(download.base()));
    int esperas = 0;
    // Waits are counted instead of slept. A ready print must have waited at least once.
    amb.Espera = [&](int) { ++esperas; };
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    auto anterior = brexa::setMessageService(mensagens);
    brexa::db::Query titulos;
    titulos.setSQL(QStringLiteral("SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto"
                                  " FROM brexa_fin.titulo_receber WHERE codigo_empresa = 88 ORDER BY sequencial_titulo_receber"));
    titulos.open();
    const QString erro = erroDe([&] { ImprimeBoletoPlugBoleto(&titulos, origem, modo, QString()); });
    brexa::setMessageService(anterior);
    amb = antes;
    // When the download is not ready, an error is allowed, and only what was stored is checked.
    if (pronta) QCOMPARE(erro, QString());
    QCOMPARE(fx.m_tdb.value(QStringLiteral(
                 "SELECT string_agg(t.sequencial_titulo_receber || '=' || (SELECT count(*) FROM brexa_fin.titulo_receber_boleto b"
                 " WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber), ',' ORDER BY t.sequencial_titulo_receber)"
                 " FROM brexa_fin.titulo_receber t WHERE t.codigo_empresa = 88")),
             linhas);
    QVERIFY(esperas > 0 || !pronta);
    if (!pronta) return;
    // The file name carries the day of the run, so the expectation is built from the current date.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    // Name, origin, value, the hex of the first five stored bytes and the two audit columns are
    // checked together as one string.
    QCOMPARE(fx.m_tdb.value(QStringLiteral(
                 "SELECT nome_arquivo || '|' || origem || '|' || valor_boleto || '|' || encode(substring(boleto_impresso from 1 for 5), 'hex')"
                 " || '|' || (usuario_criacao IS NOT NULL) || '|' || (data_criacao IS NOT NULL)"
                 " FROM brexa_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 880001")),
             QStringLiteral("pb_%1_id-P1.pdf|%2|1.0001|255044462d|true|true").arg(hoje, origemGravada));
    // The value is stored with its four decimals, not rounded.
    QCOMPARE(fx.m_tdb.value(QStringLiteral("SELECT valor_boleto FROM brexa_fin.titulo_receber_boleto"
                                           " WHERE sequencial_titulo_receber = 880005")),
             QStringLiteral("99999999999.9999"));
    // the slip in failure was never asked for printing
    for (const auto& q : api.requisicoes())
        if (q.caminho == "/api/v1/boletos/impressao/lote") QVERIFY(!q.corpo.contains("id-P4"));
    fx.release();
}

void TstExternoCnab::mapaDeCampos_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("tipo");
    QTest::newRow("1") << 0 << "LOCAL_PAGAMENTO" << "TituloLocalPagamento" << int(tpString);
    QTest::newRow("4 convenio da especie") << 3 << "ID_ESPECIE_COBRANCA" << "CedenteConvenioNumero" << int(tpString);
    QTest::newRow("7 email financeiro") << 6 << "EMAIL_FINANCEIRO" << "SacadoEmail" << int(tpString);
    QTest::newRow("14 pais") << 13 << "SacadoEnderecoPais" << "SacadoEnderecoPais" << int(tpString);
    QTest::newRow("23 valor") << 22 << "VALOR" << "TituloValor" << int(tpMoney);
    // Index 25 has no dataset column: the field goes out empty. Indexes are 0-based, so the row
    // names count from 1.
    QTest::newRow("26 sem coluna") << 25 << "" << "TituloCodDesconto" << int(tpString);
    QTest::newRow("39 protesto") << 38 << "DIAS_PROTESTO" << "TituloPrazoProtesto" << int(tpString);
    QTest::newRow("58") << 57 << "" << "TituloTipoCobranca" << int(tpString);
}

void TstExternoCnab::mapaDeCampos() {
    QFETCH(int, indice);
    QFETCH(QString, coluna);
    QFETCH(QString, campo);
    QFETCH(int, tipo);
    const ListaMapeamento& m = MapeamentoBoletoJSON();
    // Every map is checked by size as well: 58 slip fields, 1 print field, and 11, 10 and 15 for
    // the beneficiary, account and agreement.
    QCOMPARE(m.count(), 58);
    QCOMPARE(int(m.mapeamentos.size()), 58);
    const TDeDadosParaJSON& d = *m.mapeamentos.at(indice);
    QCOMPARE(d.NomeColunaDataSet, coluna);
    QCOMPARE(d.NomeColunaAPI, campo);
    QCOMPARE(int(d.TipoDoCampoJSON), tipo);
    QCOMPARE(MapeamentoImpressaoBoletoJSON().count(), 1);
    QCOMPARE(MapeamentoImpressaoBoletoJSON().mapeamentos.at(0)->NomeColunaAPI, QStringLiteral("TipoImpressao"));
    QCOMPARE(int(MapeamentoImpressaoBoletoJSON().mapeamentos.at(0)->TipoDoCampoJSON), int(tpInteger));
    QCOMPARE(MapeamentoCedenteJSON().count(), 11);
    QCOMPARE(MapeamentoContaJSON().count(), 10);
    QCOMPARE(MapeamentoConvenioJSON().count(), 15);
    QVERIFY(MapeamentoContaJSON().chaves.contains(QStringLiteral("ContaValidacaoAtiva")));
}

void TstExternoCnab::marcadoresDaObservacao_data() {
    QTest::addColumn<QString>("marcador");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("abatimento") << "abat" << "1234.5"
                                << QStringLiteral("A Conceder Abatimento de R$1.234,50 sobre o Valor do TítuloB");
    QTest::newRow("abatimento zero") << "abat" << "0" << "AB";
    QTest::newRow("multa") << "multa" << "1234.5" << "A1234,50B";
    QTest::newRow("multa zero") << "multa" << "0" << "A0,00B";
    QTest::newRow("protesto") << "protesto" << "5" << QStringLiteral("ASujeito a Protesto após 5 dias do VencimentoB");
    QTest::newRow("protesto zero") << "protesto" << "0" << "AB";
}

void TstExternoCnab::marcadoresDaObservacao() {
    QFETCH(QString, marcador);
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    const brexa::db::Decimal v = *brexa::db::Decimal::fromString(valor);
    // Set after the decimal is parsed, so only the replacement runs under the foreign locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the station's locale must not matter
    QString r;
    if (marcador == QLatin1String("abat")) r = SubstituiValorAbatimento(QStringLiteral("A<valor abatimento>B"), v);
    else if (marcador == QLatin1String("multa")) r = SubstituiValorMulta(QStringLiteral("A<valor_multa>B"), v);
    else r = SubstituiDiasProtesto(QStringLiteral("A<dias protesto>B"), v);
    QLocale::setDefault(QLocale::system());
    QCOMPARE(r, esperado);
}

// The combined print: only printable slips of the run are asked for, and the PDF lands in the
// folder named, the file name written right after it.
void TstExternoCnab::impressaoEmLote() {
    BoundFixture fx;
    fx.bindAfter(QStringLiteral(
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (89, 'FRIGO TESTE', '12.345.678/0001-95');"
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, id_integracao_plugboleto)"
        " VALUES (890001, 89, 1, 'id-L1'), (890002, 89, 2, NULL), (890003, 89, 3, 'id-L3'), (890004, 89, 4, '123');"));
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    brexa::fakes::FakePlugBoleto api(estado), download(estado);
    QVERIFY(api.inicia() != 0);
    QVERIFY(download.inicia() != 0);
    estado->boletos.insert(QStringLiteral("id-L1"), brexa::fakes::EstadoPlugBoleto::Boleto{});
    brexa::fakes::EstadoPlugBoleto::Boleto rejeitado;
    rejeitado.situacao = QStringLiteral("Rejeitado");
    estado->boletos.insert(QStringLiteral("id-L3"), rejeitado);
    estado->boletos.insert(QStringLiteral("123"), brexa::fakes::EstadoPlugBoleto::Boleto{});
    auto& amb = AmbientePlugBoletoAtual();
    const AmbientePlugBoleto antes = amb;
    amb.Configuracao.CnpjSH = QString::fromLatin1(estado->cnpjSh);
    amb.Configuracao.TokenSH = QString::fromLatin1(estado->tokenSh);
    amb.Configuracao.EnderecoApi = QUrl(QString::fromLatin1(api.base()));
    amb.Configuracao.EnderecoImpressao = QUrl(QString::fromLatin1(download.base()));
    amb.Espera = [](int) {};
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    auto anterior = brexa::setMessageService(mensagens);
    brexa::db::Query titulos;
    titulos.setSQL(QStringLiteral("SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto"
                                  " FROM brexa_fin.titulo_receber WHERE codigo_empresa = 89 ORDER BY sequencial_titulo_receber"));
    titulos.open();
    // The argument ends in "/lote_" and the fixed file name is appended with no separator, so the
    // PDF lands in m_pasta under a name starting with lote_.
    const QString pasta = m_pasta.path() + QStringLiteral("/lote_");
    QString arquivo;
    const QString erro = erroDe([&] { arquivo = ImprimeBoletosLotePlugBoleto(&titulos, QStringLiteral("Salvar"), nullptr, pasta); });
    brexa::setMessageService(anterior);
    amb = antes;
    QCOMPARE(erro, QString());
    QCOMPARE(arquivo, pasta + QStringLiteral("VEXLANTAPlugBoleto.pdf"));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("%PDF"));
    QByteArray pedido;
    for (const auto& q : api.requisicoes())
        if (q.metodo == "POST" && q.caminho == "/api/v1/boletos/impressao/lote") pedido = q.corpo;
    const QJsonObject o = QJsonDocument::fromJson(pedido).object();
    QCOMPARE(o.value(QStringLiteral("TipoImpressao")).toInt(-1), 0);
    const QJsonArray boletos = o.value(QStringLiteral("Boletos")).toArray();
    // Only the printable ids are asked for: L1, and 123 sent as a number.
    QCOMPARE(boletos.size(), 2);
    QCOMPARE(boletos.at(0).toString(), QStringLiteral("id-L1"));
    QVERIFY(boletos.at(1).isDouble()); // an id of digits only goes as a number
    QCOMPARE(boletos.at(1).toInt(), 123);
    fx.release();
}

// The night the clocks of Sao Paulo skipped midnight: file dates are the bank's, with no zone.
void TstExternoCnab::datasSemFuso() {
    TgbTitulo t = tituloBase(QStringLiteral("104"));
    TgbCobranca c;
    c.NomeArquivo = m_pasta.path() + QStringLiteral("/dst.txt");
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessa;
    // A time just past midnight, set in UTC.
    c.DataArquivo = QDateTime(QDate(2018, 11, 4), QTime(0, 30, 5), Qt::UTC);
    c.Titulos.Add(t);
    QCOMPARE(erroDe([&] { c.GerarRemessa(); }), QString());
    const QStringList l = TgbCobranca::LinhasDoArquivo(c.NomeArquivo);
    // The header writes the same date and 003005 as set, so no local conversion moved the value
    // onto another day.
    QCOMPARE(campo(l.value(0), 144, 14), QStringLiteral("04112018003005"));
    QCOMPARE(campo(l.value(1), 192, 8), QStringLiteral("04112018"));

    TgbCobranca r;
    r.NomeArquivo = grava(m_pasta.path(), QStringLiteral("dst240.ret"),
                          {cabecalho240(), Registro(240).em(1, lote240()).em(192, QStringLiteral("04112018")).texto,
                           segT(QStringLiteral("06"), QStringLiteral("0000000001"), QStringLiteral("000000000123456")),
                           Registro(240).em(1, segU(QStringLiteral("000000000000041"), QStringLiteral("04112018"))).texto,
                           rodapeLote240(), rodapeArquivo240()});
    QVERIFY(lido(r));
    QCOMPARE(r.DataArquivo.date(), QDate(2018, 11, 4));
    QCOMPARE(r.Titulos.Count(), 1);
    QCOMPARE(r.Titulos[0].DataCredito, QDate(2018, 11, 4));

    TgbCobranca r4;
    r4.NomeArquivo = grava(m_pasta.path(), QStringLiteral("dst400.ret"),
                           {Registro(400).em(1, cabecalho400(QStringLiteral("341"))).em(95, QStringLiteral("041118")).texto,
                            detalhe341(QStringLiteral("06"), QStringLiteral("12345678"), QStringLiteral("0000000123456"),
                                       QStringLiteral("041118")),
                            trailer400()});
    QVERIFY(lido(r4));
    QCOMPARE(r4.DataArquivo.date(), QDate(2018, 11, 4));
    QCOMPARE(r4.Titulos[0].DataCredito, QDate(2018, 11, 4));
    const QStringList rel = r4.GerarRelatorio();
    // The report shows the file date as read, with no shift.
    QVERIFY2(rel.value(4).startsWith(QStringLiteral("Data do arquivo  : 04/11/2018")), qPrintable(rel.value(4)));
}

// A return written in Latin-1 (as banks send it) keeps its accented letters.
void TstExternoCnab::retornoLatin1() {
    TgbCobranca c;
    // grava writes with toLatin1, so each accented letter is a single byte in the file, as a bank
    // sends it.
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("latin1.ret"),
                          {cabecalho400(QStringLiteral("341")),
                           Registro(400)
                               .em(1, detalhe341(QStringLiteral("06"), QStringLiteral("12345678"),
                                                 QStringLiteral("0000000123456"), QStringLiteral("150524")))
                               .em(325, QStringLiteral("JOSÉ DA CONCEIÇÃO             "))
                               .texto,
                           trailer400()});
    QVERIFY(lido(c));
    QCOMPARE(c.Titulos.Count(), 1);
    QCOMPARE(c.Titulos[0].Sacado.Nome.trimmed(), QStringLiteral("JOSÉ DA CONCEIÇÃO"));
}

void TstExternoCnab::registroRespostasRuins_data() {
    QTest::addColumn<bool>("tokenCerto");
    QTest::addColumn<bool>("semCampos");
    QTest::addColumn<QString>("ids");
    // With the wrong token every title is answered 403, and neither id is stored.
    QTest::newRow("403 em todos") << false << false << "990001=-,990002=-";
    QTest::newRow("resposta sem campos") << true << true << "990001=id-R1,990002=-";
}

void TstExternoCnab::registroRespostasRuins() {
    QFETCH(bool, tokenCerto);
    QFETCH(bool, semCampos);
    QFETCH(QString, ids);
    BoundFixture fx;
    fx.bindAfter(QStringLiteral(
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (99, 'FRIGO TESTE', '12.345.678/0001-95');"
        "INSERT INTO brexa_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, numero_conta, tipo_remessa)"
        " VALUES (9901, 99, '61061', 'PA');"
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_conta_corrente,"
        " numero_titulo_banco, valor, codigo_banco) VALUES"
        " (990001, 99, 9901, '62000001', 1, 341), (990002, 99, 9901, '62000002', 2, 341);"));
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    brexa::fakes::FakePlugBoleto fake(estado);
    QVERIFY(fake.inicia() != 0);
    using R = brexa::fakes::EstadoPlugBoleto::Resposta;
    estado->roteiro.enqueue({R::Sucesso, 200, QStringLiteral("id-R1")});
    // The second title gets a reply with no fields, which must not count as success.
    if (semCampos) estado->roteiro.enqueue({R::SemCampos, 200, QString()});
    auto& amb = AmbientePlugBoletoAtual();
    const AmbientePlugBoleto antes = amb;
    amb.Configuracao.CnpjSH = QString::fromLatin1(estado->cnpjSh);
    // A token of zeros that cannot match, and must not appear in any text either.
    amb.Configuracao.TokenSH = tokenCerto ? QString::fromLatin1(estado->tokenSh) : QStringLiteral("00000000000000000000000000000000");
    amb.Configuracao.EnderecoApi = QUrl(QString::fromLatin1(fake.base()));
    amb.Configuracao.EnderecoImpressao = amb.Configuracao.EnderecoApi;
    amb.Espera = [](int) {};
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    auto anterior = brexa::setMessageService(mensagens);
    brexa::db::Query titulos;
    titulos.setSQL(QStringLiteral(
        "SELECT t.sequencial_titulo_receber, t.numero_titulo_banco,"
        " t.sequencial_conta_corrente AS seq_conta_corrente_default,"
        " CAST(0 AS numeric) AS desconto_abatimento, CAST(0 AS numeric) AS valor_multa, CAST(0 AS numeric) AS dias_protesto,"
        " '61061' AS conta_corrente_default, '341' AS codigo_banco, t.valor"
        " FROM brexa_fin.titulo_receber t WHERE t.codigo_empresa = 99 ORDER BY 1"));
    titulos.open();
    brexa::db::Query obs;
    obs.setSQL(QStringLiteral("SELECT CAST(NULL AS varchar) AS observacao_boleto"));
    obs.open();
    QTextEdit log;
    const QString erro = erroDe([&] { RegistraBoletosPlugBoleto(&titulos, &obs, &log); });
    brexa::setMessageService(anterior);
    amb = antes;
    QCOMPARE(fx.m_tdb.value(QStringLiteral(
                 "SELECT string_agg(sequencial_titulo_receber || '=' || coalesce(id_integracao_plugboleto, '-'), ','"
                 " ORDER BY sequencial_titulo_receber) FROM brexa_fin.titulo_receber WHERE codigo_empresa = 99")),
             ids);
    // Log, recorded messages and the error are joined, so one check covers every text the user
    // could see.
    const QString texto = log.toPlainText() + QLatin1Char('|') + mensagens->texts().join(QLatin1Char('|')) + QLatin1Char('|') + erro;
    QVERIFY(!texto.contains(QString::fromLatin1(estado->tokenSh)));
    QVERIFY(!texto.contains(QStringLiteral("00000000000000000000000000000000")));
    if (!tokenCerto) {
        QVERIFY2(texto.contains(QStringLiteral("Boleto com título nosso número 62000002 não foi incluído. ")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")), qPrintable(texto));
    } else {
        // With the right token, the fieldless reply for the second title must surface as an error.
        QVERIFY2(!erro.isEmpty(), "a reply without its fields is not taken as success");
    }
    // what the service got for a title without observation: no message fields
    for (const auto& q : fake.requisicoes())
        if (q.caminho == "/api/v1/boletos/lote") QVERIFY(!q.corpo.contains("TituloMensagem"));
    fx.release();
}

void TstExternoCnab::mensagensDoBoleto_data() {
    QTest::addColumn<QString>("observacao");
    QTest::addColumn<QString>("abatimento");
    QTest::addColumn<QString>("multa");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QStringList>("mensagens");
    // The slip's split keeps a last sentence without its point (the clerk's text is not lost).
    QTest::newRow("duas frases e resto") << QStringLiteral("Primeira frase com ação. Segunda é aqui. resto sem ponto") << "0" << "0" << "0"
                                         << QStringList{QStringLiteral("Primeira frase com acao."), QStringLiteral("Segunda e aqui."),
                                                        QStringLiteral("resto sem ponto")};
    // A sentence over seventy characters is cut to seventy, and its point goes with the cut.
    QTest::newRow("frase longa") << QString(80, QLatin1Char('A')) + QStringLiteral(". Depois.") << "0" << "0" << "0"
                                 << QStringList{QString(70, QLatin1Char('A')), QStringLiteral("Depois.")};
    QTest::newRow("abatimento com ponto de milhar")
        << QStringLiteral("Atenção:<valor abatimento>. Fim.") << "1234.5" << "0" << "0"
        // A point between two digits (an amount) does not end a sentence.
        << QStringList{QStringLiteral("Atencao: Conceder Abatimento de R$1.234,50 sobre o Valor do Titulo."),
                       QStringLiteral("Fim.")};
    QTest::newRow("multa e protesto") << QStringLiteral("Multa de <valor_multa>%. <dias protesto>.") << "0" << "2.5" << "5"
                                      << QStringList{QStringLiteral("Multa de 2,50%."),
                                                     QStringLiteral("Sujeito a Protesto apos 5 dias do Vencimento.")};
    // Nine sentences give eight messages: the ninth is dropped.
    QTest::newRow("nove frases") << QStringLiteral("a. b. c. d. e. f. g. h. i.") << "0" << "0" << "0"
                                 << QStringList{"a.", "b.", "c.", "d.", "e.", "f.", "g.", "h."};
    // The CR LF is removed with no blank in its place, so "um" and "continua" run together.
    QTest::newRow("quebras de linha") << QStringLiteral("Linha um\r\ncontinua. Dois.") << "0" << "0" << "0"
                                      << QStringList{QStringLiteral("Linha umcontinua."), QStringLiteral("Dois.")};
    // A blank observation sends no message fields.
    QTest::newRow("em branco") << QStringLiteral("   ") << "0" << "0" << "0" << QStringList{};
}

// The slip messages cut from the bank's observation, as the registration service receives them.
void TstExternoCnab::mensagensDoBoleto() {
    QFETCH(QString, observacao);
    QFETCH(QString, abatimento);
    QFETCH(QString, multa);
    QFETCH(QString, dias);
    QFETCH(QStringList, mensagens);
    BoundFixture fx;
    // The fixture runs only a query, so no rows are inserted: the dataset is built entirely by the
    // SELECT below.
    fx.bindAfter(QStringLiteral("SELECT 1"));
    brexa::db::Query titulos;
    titulos.setSQL(QStringLiteral(
        "SELECT CAST(123456789 AS numeric) AS sequencial_titulo_receber, CAST(:a AS numeric) AS desconto_abatimento,"
        " CAST(:m AS numeric) AS valor_multa, CAST(:d AS numeric) AS dias_protesto,"
        " CAST(1234.5678 AS numeric(15, 4)) AS valor, 'BRASIL' AS SacadoEnderecoPais, 'Ágata' AS nome_cliente"));
    // The abatement, fine and protest days come from the row as strings and are cast to numeric by
    // the query.
    titulos.paramByName(QStringLiteral("a")).setAsString(abatimento);
    titulos.paramByName(QStringLiteral("m")).setAsString(multa);
    titulos.paramByName(QStringLiteral("d")).setAsString(dias);
    titulos.open();
    brexa::db::Query obs;
    obs.setSQL(QStringLiteral("SELECT CAST(:o AS varchar) AS observacao_boleto"));
    obs.paramByName(QStringLiteral("o")).setAsString(observacao);
    obs.open();
    // The foreign locale is set only for the JSON generation, and put back before any comparison.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the station's locale must not matter
    QString json;
    const QString erro = erroDe([&] { json = GeraJSONBoletos(&titulos, MapeamentoBoletoJSON(), &obs); });
    QLocale::setDefault(QLocale::system());
    QCOMPARE(erro, QString());
    const QJsonArray a = QJsonDocument::fromJson(json.toUtf8()).array();
    QCOMPARE(a.size(), 1);
    const QJsonObject o = a.at(0).toObject();
    QStringList lidas;
    // Message keys are TituloMensagem01 to 08, zero-padded to two digits.
    for (int k = 1; k <= 8; ++k) {
        const QString nome = QStringLiteral("TituloMensagem%1").arg(k, 2, 10, QLatin1Char('0'));
        if (o.contains(nome)) lidas << o.value(nome).toString();
    }
    QCOMPARE(lidas.join(QLatin1Char(0x7c)), mensagens.join(QLatin1Char(0x7c)));
    // 1234.5678 is rounded to 1.234,57.
    QCOMPARE(o.value(QStringLiteral("TituloValor")).toString(), QStringLiteral("1.234,57"));
    QCOMPARE(o.value(QStringLiteral("SacadoEnderecoPais")).toString(), QStringLiteral("BRASIL"));
    QCOMPARE(o.value(QStringLiteral("SacadoNome")).toString(), QStringLiteral("Agata"));
    QVERIFY(o.value(QStringLiteral("TituloCodDesconto")).isString());
    QCOMPARE(o.value(QStringLiteral("TituloCodDesconto")).toString(), QString());
    QCOMPARE(o.value(QStringLiteral("CedenteContaNumero")).toString(), QString());
    // Besides the messages there is one key per mapping, 58 in all, including fields with no
    // column, which go out as empty strings.
    QCOMPARE(o.size() - int(lidas.size()), 58);
    fx.release();
}

// Texts of the title as the service reads them: dates in the Brazilian form whatever the
// station's locale, a date of the night without midnight kept.
void TstExternoCnab::jsonTextosRegionais() {
    BoundFixture fx;
    fx.bindAfter(QStringLiteral("SELECT 1"));
    brexa::db::Query titulos;
    titulos.setSQL(QStringLiteral(
        "SELECT CAST(1 AS numeric) AS sequencial_titulo_receber, CAST(0 AS numeric) AS desconto_abatimento,"
        " CAST(0 AS numeric) AS valor_multa, CAST(0 AS numeric) AS dias_protesto,"
        " DATE '2018-11-04' AS data_vencimento, DATE '2024-02-29' AS data_emissao,"
        " CAST(17 AS numeric(10)) AS id_especie_cobranca, '61000001' AS numero_titulo_banco,"
        " CAST(99999999999.9999 AS numeric(15, 4)) AS valor"));
    titulos.open();
    brexa::db::Query obs;
    obs.setSQL(QStringLiteral("SELECT CAST(NULL AS varchar) AS observacao_boleto"));
    obs.open();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString json;
    const QString erro = erroDe([&] { json = GeraJSONBoletos(&titulos, MapeamentoBoletoJSON(), &obs); });
    QLocale::setDefault(QLocale::system());
    QCOMPARE(erro, QString());
    // The generator walks the dataset to its end.
    QVERIFY(titulos.eof());
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).array().at(0).toObject();
    QCOMPARE(o.value(QStringLiteral("TituloDataVencimento")).toString(), QStringLiteral("04/11/2018"));
    QCOMPARE(o.value(QStringLiteral("TituloDataEmissao")).toString(), QStringLiteral("29/02/2024"));
    // The agreement number is taken from the species id, 17.
    QCOMPARE(o.value(QStringLiteral("CedenteConvenioNumero")).toString(), QStringLiteral("17"));
    QCOMPARE(o.value(QStringLiteral("TituloNossoNumero")).toString(), QStringLiteral("61000001"));
    QCOMPARE(o.value(QStringLiteral("TituloValor")).toString(), QStringLiteral("100.000.000.000,00"));
    fx.release();
}

void TstExternoCnab::jsonImpressao_data() {
    QTest::addColumn<QString>("coluna"); // SQL of the print-type column, empty for none
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("boletos"); // the array as compact JSON
    // Ids made only of digits go as numbers, others as strings. Without the column the print type
    // is 0.
    QTest::newRow("sem coluna") << QString() << QStringList{"ab-1", "42"} << 0 << QStringLiteral("[\"ab-1\",42]");
    QTest::newRow("com coluna") << QStringLiteral(", CAST(2 AS integer) AS tipo_impressao_plugboleto")
                                << QStringList{"X_9"} << 2 << QStringLiteral("[\"X_9\"]");
    QTest::newRow("nenhum") << QString() << QStringList{} << 0 << QStringLiteral("[]");
}

void TstExternoCnab::jsonImpressao() {
    QFETCH(QString, coluna);
    QFETCH(QStringList, ids);
    QFETCH(int, tipo);
    QFETCH(QString, boletos);
    BoundFixture fx;
    fx.bindAfter(QStringLiteral("SELECT 1"));
    brexa::db::Query dados;
    dados.setSQL(QStringLiteral("SELECT CAST(1 AS numeric) AS sequencial_titulo_receber, CAST(2.5 AS numeric) AS valor") + coluna);
    dados.open();
    QString json;
    QCOMPARE(erroDe([&] { json = GeraJSONImpressao(&dados, MapeamentoImpressaoBoletoJSON(), ids); }), QString());
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    QCOMPARE(o.value(QStringLiteral("TipoImpressao")).toInt(-1), tipo);
    QCOMPARE(QString::fromUtf8(QJsonDocument(o.value(QStringLiteral("Boletos")).toArray()).toJson(QJsonDocument::Compact)),
             boletos);
    // The print object holds exactly two keys, TipoImpressao and Boletos.
    QCOMPARE(o.size(), 2);
    // A null dataset gives an empty string from both generators, not an error.
    QCOMPARE(GeraJSONImpressao(nullptr, MapeamentoImpressaoBoletoJSON(), ids), QString());
    QCOMPARE(GeraJSONBoletos(nullptr, MapeamentoBoletoJSON(), nullptr), QString());
    fx.release();
}

// The observation placeholders that read the title's relations on the clerk's session.
void TstExternoCnab::marcadoresDoTitulo() {
    BoundFixture fx;
    fx.bindAfter(QStringLiteral(
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, codigo_representante)"
        " VALUES (660001, 66, 9999999999, 7), (660002, 66, NULL, NULL);"
        "INSERT INTO brexa_mat.nota_saida (sequencial_nota_saida, nota_saida) VALUES (6601, 999999999999999);"
        "INSERT INTO brexa_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
        " VALUES (660001, 6601);"));
    // Every occurrence of the placeholder is replaced, and a fifteen-digit note number is written
    // whole.
    QCOMPARE(SubstituiNumeroNota(QStringLiteral("NF <numero nota> e <numero nota>."), 660001),
             QStringLiteral("NF 999999999999999 e 999999999999999."));
    // A title without a note, order, client or agent gets empty text in each placeholder's place.
    QCOMPARE(SubstituiNumeroNota(QStringLiteral("NF <numero nota>."), 660002), QStringLiteral("NF ."));
    QCOMPARE(SubstituiNumeroPedido(QStringLiteral("Ped <numero pedido>."), 660002), QStringLiteral("Ped ."));
    QCOMPARE(SubstituiCodigoClienteAgente(QStringLiteral("Cli <codigo cliente> ag <codigo agente>."), 660001),
             QStringLiteral("Cli 9999999999 ag 7."));
    QCOMPARE(SubstituiCodigoClienteAgente(QStringLiteral("Cli <codigo cliente> ag <codigo agente>."), 660002),
             QStringLiteral("Cli  ag ."));
    // An unknown title also leaves the placeholder empty.
    QCOMPARE(SubstituiCodigoClienteAgente(QStringLiteral("Cli <codigo cliente>."), 123), QStringLiteral("Cli ."));
    fx.release();
}

void TstExternoCnab::remessaCodigos_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("o"); // what is set: ocorrencia, especie, emissao
    QTest::addColumn<int>("valor");
    QTest::addColumn<QString>("codigo");
    // The enum value travels as an int and is cast back to the type the o column names.
    auto r = [](const char* nome, const char* banco, const char* o, int v, const char* c) {
        QTest::newRow(nome) << QString::fromLatin1(banco) << QString::fromLatin1(o) << v << QString::fromLatin1(c);
    };
    r("341 abatimento", "341", "ocorrencia", toRemessaConcederAbatimento, "04");
    r("341 cancelar abatimento", "341", "ocorrencia", toRemessaCancelarAbatimento, "05");
    r("341 vencimento", "341", "ocorrencia", toRemessaAlterarVencimento, "06");
    r("341 numero controle", "341", "ocorrencia", toRemessaAlterarNumeroControle, "08");
    r("341 protestar", "341", "ocorrencia", toRemessaProtestar, "09");
    r("341 cancelar protesto", "341", "ocorrencia", toRemessaCancelarInstrucaoProtesto, "18");
    r("341 dispensar juros", "341", "ocorrencia", toRemessaDispensarJuros, "47");
    r("341 promissoria rural", "341", "especie", edNotaPromissoriaRural, "02");
    r("341 seguro", "341", "especie", edNotaSeguro, "03");
    r("341 mensalidade", "341", "especie", edMensalidadeEscolar, "04");
    r("341 contrato", "341", "especie", edContrato, "06");
    r("341 cosseguros", "341", "especie", edCosseguros, "07");
    r("341 servico indicacao", "341", "especie", edDuplicataServicoIndicacao, "08");
    r("341 letra", "341", "especie", edLetraCambio, "09");
    r("341 nota debito", "341", "especie", edNotaDebito, "13");
    r("341 warrant", "341", "especie", edWarrant, "99");
    r("104 desconto", "104", "ocorrencia", toRemessaConcederDesconto, "07");
    r("104 cancelar desconto", "104", "ocorrencia", toRemessaCancelarDesconto, "08");
    r("104 cancelar protesto", "104", "ocorrencia", toRemessaCancelarInstrucaoProtesto, "10");
    r("104 dispensar juros", "104", "ocorrencia", toRemessaDispensarJuros, "31");
    // In the 104 layout both dispensar juros and the name-and-address change go out as 31.
    r("104 nome endereco", "104", "ocorrencia", toRemessaAlterarNomeEnderecoSacado, "31");
    r("104 cheque", "104", "especie", edCheque, "01");
    r("104 mercantil indicacao", "104", "especie", edDuplicataMercantialIndicacao, "03");
    r("104 fatura", "104", "especie", edFatura, "18");
    r("104 apolice", "104", "especie", edApoliceSeguro, "20");
    r("104 consorcio", "104", "especie", edParcelaConsorcio, "22");
    r("104 aluguel", "104", "especie", edAluguel, "99");
    r("104 banco emite", "104", "emissao", ebBancoEmite, "11");
    r("104 cliente emite", "104", "emissao", ebClienteEmite, "22");
    r("104 banco reemite", "104", "emissao", ebBancoReemite, "41");
    r("104 banco nao reemite", "104", "emissao", ebBancoNaoReemite, "52");
}

void TstExternoCnab::remessaCodigos() {
    QFETCH(QString, banco);
    QFETCH(QString, o);
    QFETCH(int, valor);
    QFETCH(QString, codigo);
    TgbTitulo t = tituloBase(banco);
    if (o == QLatin1String("ocorrencia")) t.TipoOcorrencia = TTipoOcorrencia(valor);
    else if (o == QLatin1String("especie")) t.EspecieDocumento = TEspecieDocumento(valor);
    else t.EmissaoBoleto = TEmissaoBoleto(valor);
    const bool c240 = banco == QLatin1String("104");
    const Arquivo a = remessa(banco, c240 ? laCNAB240 : laCNAB400, tmRemessa, m_pasta.path(), {t});
    QVERIFY2(a.linhas.size() >= 3, qPrintable(a.erro));
    const QString& d = a.linhas[c240 ? 2 : 1];
    if (o == QLatin1String("ocorrencia")) {
        // The 240 layout repeats the movement code at 16 of both P and Q. The 400 layout has it at
        // 109 of the detail.
        QCOMPARE(campo(d, c240 ? 16 : 109, 2), codigo);
        if (c240) QCOMPARE(campo(a.linhas[3], 16, 2), codigo);
    } else if (o == QLatin1String("especie")) {
        // The species is at 107 of segment P and at 148 of the 400 detail.
        QCOMPARE(campo(d, c240 ? 107 : 148, 2), codigo);
    } else {
        // The slip-emission code is at 61 of segment P.
        QCOMPARE(campo(d, 61, 2), codigo);
    }
}

void TstExternoCnab::retornoEspecie_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("especie");
    QTest::newRow("01") << "01" << int(edDuplicataMercantil);
    QTest::newRow("02") << "02" << int(edNotaPromissoria);
    QTest::newRow("08") << "08" << int(edDuplicataServico);
    QTest::newRow("13") << "13" << int(edNotaDebito);
    QTest::newRow("99") << "99" << int(edOutros);
    // A blank species code reads as other, as does 99.
    QTest::newRow("brancos") << "  " << int(edOutros);
}

void TstExternoCnab::retornoEspecie() {
    QFETCH(QString, codigo);
    QFETCH(int, especie);
    TgbCobranca c;
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("especie.ret"),
                          {cabecalho400(QStringLiteral("341")),
                           Registro(400)
                               .em(1, detalhe341(QStringLiteral("06"), QStringLiteral("12345678"),
                                                 QStringLiteral("0000000123456"), QStringLiteral("150524")))
                               .em(174, codigo)
                               .texto,
                           trailer400()});
    QVERIFY(lido(c));
    QCOMPARE(c.Titulos.Count(), 1);
    QCOMPARE(int(c.Titulos[0].EspecieDocumento), especie);
}

// A print request the service answers with FALHA shows the reason and stops the run there; an id
// that could change the address is never sent.
void TstExternoCnab::impressaoFalhaPara() {
    BoundFixture fx;
    fx.bindAfter(QStringLiteral(
        "INSERT INTO brexa_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (87, 'FRIGO TESTE', '12.345.678/0001-95');"
        "INSERT INTO brexa_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, id_integracao_plugboleto)"
        " VALUES (870001, 87, 1, 'a/../b'), (870002, 87, 2, 'id-F2'), (870003, 87, 3, 'id-F3');"));
    auto estado = std::make_shared<brexa::fakes::EstadoPlugBoleto>();
    brexa::fakes::FakePlugBoleto api(estado), download(estado);
    QVERIFY(api.inicia() != 0);
    QVERIFY(download.inicia() != 0);
    brexa::fakes::EstadoPlugBoleto::Boleto ruim;
    ruim.falhaNaImpressao = true;
    ruim.motivo = QStringLiteral("CEP do sacado inválido");
    estado->boletos.insert(QStringLiteral("id-F2"), ruim);
    estado->boletos.insert(QStringLiteral("id-F3"), brexa::fakes::EstadoPlugBoleto::Boleto{});
    auto& amb = AmbientePlugBoletoAtual();
    const AmbientePlugBoleto antes = amb;
    amb.Configuracao.CnpjSH = QString::fromLatin1(estado->cnpjSh);
    amb.Configuracao.TokenSH = QString::fromLatin1(estado->tokenSh);
    amb.Configuracao.EnderecoApi = QUrl(QString::fromLatin1(api.base()));
    amb.Configuracao.EnderecoImpressao = QUrl(QString::fromLatin1(download.base()));
    amb.Espera = [](int) {};
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    auto anterior = brexa::setMessageService(mensagens);
    brexa::db::Query titulos;
    titulos.setSQL(QStringLiteral("SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto"
                                  " FROM brexa_fin.titulo_receber WHERE codigo_empresa = 87 ORDER BY sequencial_titulo_receber"));
    titulos.open();
    // The error is not checked. What counts is the message shown, what was stored and what was
    // sent.
    erroDe([&] { ImprimeBoletoPlugBoleto(&titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString()); });
    brexa::setMessageService(anterior);
    amb = antes;
    const QString textos = mensagens->texts().join(QLatin1Char('|'));
    QVERIFY2(textos.contains(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.")),
             qPrintable(textos));
    QVERIFY2(textos.contains(QStringLiteral("CEP do sacado inválido")), qPrintable(textos));
    // Nothing is stored for any of the three titles.
    QCOMPARE(fx.m_tdb.value(QStringLiteral("SELECT count(*) FROM brexa_fin.titulo_receber_boleto"
                                           " WHERE sequencial_titulo_receber BETWEEN 870001 AND 870003")),
             QStringLiteral("0"));
    for (const auto& q : api.requisicoes()) {
        // No request may carry ".." in its path or query, so the first id never reaches the
        // address.
        QVERIFY2(!q.consulta.contains("..") && !q.caminho.contains(".."), q.consulta.constData());
        // The run stops at the failure, so id-F3 is never asked for.
        QVERIFY(!q.corpo.contains("id-F3")); // nothing after the failure
    }
    fx.release();
}

void TstExternoCnab::componenteConta_data() {
    QTest::addColumn<QString>("digitoAgencia");
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<QString>("agencia");
    QTest::addColumn<QString>("pasta");
    // A blank agency digit leaves the agency bare, while a real digit goes after a dash. The image
    // folder may arrive with or without a trailing separator.
    QTest::newRow("agencia sem digito, pasta sem separador") << " " << "/srv/imagens" << "1234" << "/srv/imagens";
    QTest::newRow("agencia com digito, pasta com separador") << "5" << "/srv/imagens/" << "1234-5" << "/srv/imagens";
}

void TstExternoCnab::componenteConta() {
    QFETCH(QString, digitoAgencia);
    QFETCH(QString, caminho);
    QFETCH(QString, agencia);
    QFETCH(QString, pasta);
    QStringList log;
    ComponenteGravador conta(&log, QString());
    DadosContaCobreBemX d = contaCbx();
    d.DigitoAgencia = digitoAgencia;
    d.CaminhoImagens = caminho;
    // The SMTP password comes from the global component settings, not from the account data.
    ConfiguracaoCobreBemXAtual().SmtpSenha = QStringLiteral("segredo-smtp");
    // A complete account goes through without an Abort.
    QCOMPARE(abortaCom([&] { ConfiguraContaCobreBemX(conta, d); }), QString());
    for (const QString& l : {QStringLiteral("CodigoAgencia=") + agencia, QStringLiteral("NumeroContaCorrente=56789-0"),
                             QStringLiteral("CodigoCedente=123456-7"), QStringLiteral("InicioNossoNumero=1"),
                             QStringLiteral("FimNossoNumero=4"), QStringLiteral("ProximoNossoNumero=2"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoEmail.SMTP.Servidor=localhost"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoEmail.SMTP.Porta=25"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoEmail.SMTP.Senha=segredo-smtp"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto=Boleto de Cobrança"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.FormaEnvio=0"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco=financeiro@frigo.example"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome=Frigorífico São João"),
                             QStringLiteral("PadroesBoleto.PadroesBoletoImpresso.MargemSuperior=3")})
        QVERIFY2(log.contains(l), qPrintable(l + QLatin1Char('\n') + log.join(QLatin1Char('\n'))));
    QString imagens, logo;
    for (const QString& l : log) {
        if (l.startsWith(QLatin1String("PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras=")))
            imagens = l.section(QLatin1Char('='), 1);
        if (l.startsWith(QLatin1String("PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo=")))
            logo = l.section(QLatin1Char('='), 1);
    }
    // The bar-code image folder always ends with one separator, '/' or '\'.
    QVERIFY2(imagens == pasta + QLatin1Char('/') || imagens == pasta + QLatin1Char('\\'), qPrintable(imagens));
    // The logo is the image folder plus the logo's file name, so it inherits the separator.
    QCOMPARE(logo, imagens + QStringLiteral("BannerCBX.gif"));
    // the order the component is told things: the account before its settings
    QVERIFY(log.indexOf(QStringLiteral("CodigoAgencia=") + agencia) < log.indexOf(QStringLiteral("InicioNossoNumero=1")));
}

void TstExternoCnab::componenteSemPastaDeImagens() {
    QStringList log;
    ComponenteGravador conta(&log, QString());
    DadosContaCobreBemX d = contaCbx();
    // A null image path stops the run with an Abort.
    d.CaminhoImagens = QVariant();
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    auto anterior = brexa::setMessageService(mensagens);
    const QString r = abortaCom([&] { ConfiguraContaCobreBemX(conta, d); });
    brexa::setMessageService(anterior);
    QCOMPARE(r, QStringLiteral("abort"));
    // Exactly one message, which names where the path must be set.
    QCOMPARE(mensagens->texts(),
             QStringList{QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ")});
}

void TstExternoCnab::componenteDocumento_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("inscricao");
    QTest::addColumn<QString>("mora");
    QTest::addColumn<QStringList>("linhas");
    QTest::addColumn<QStringList>("ausentes");
    QTest::newRow("pessoa fisica, juros em percentual")
        << QString() << "F" << "METODO_C"
        << QStringList{"PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto=CarnetReciboTopo",
                       "DocumentosCobranca.Add.CPFSacado=12345678909",
                       "DocumentosCobranca.Add.PercentualJurosDiaAtraso=0.033",
                       "DocumentosCobranca.Add.DataVencimento=29/02/2024",
                       "DocumentosCobranca.Add.DataDocumento=04/11/2018",
                       "DocumentosCobranca.Add.DataProcessamento=04/11/2018",
                       "DocumentosCobranca.Add.NossoNumero=61000001"}
        << QStringList{"CNPJSacado", "ValorJurosDiaAtraso", "HTMLReciboPersonalizado"};
    QTest::newRow("pessoa juridica, juros em valor, layout do banco")
        << QStringLiteral("<html>banco</html>") << "J" << "METODO_A"
        << QStringList{"PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto=PadraoReciboPersonalizado",
                       "PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado=<html>banco</html>",
                       "DocumentosCobranca.Add.CNPJSacado=12345678909",
                       "DocumentosCobranca.Add.ValorJurosDiaAtraso=0.033"}
        << QStringList{"CPFSacado", "PercentualJurosDiaAtraso"};
}

void TstExternoCnab::componenteDocumento() {
    QFETCH(QString, html);
    QFETCH(QString, inscricao);
    QFETCH(QString, mora);
    QFETCH(QStringList, linhas);
    QFETCH(QStringList, ausentes);
    QStringList log;
    ComponenteGravador conta(&log, QString());
    DadosDocumentoCobreBemX d = documentoCbx();
    d.HtmlLayout = html;
    d.TipoInscricao = inscricao;
    d.CalculoMora = mora;
    QCOMPARE(abortaCom([&] { PreencheDocumentoCobreBemX(conta, d); }), QString());
    const QString tudo = log.join(QLatin1Char('\n'));
    for (const QString& l : linhas) QVERIFY2(log.contains(l), qPrintable(l + QLatin1Char('\n') + tudo));
    // Each absent name is searched with its '=', so only a Define of that exact path fails the
    // row.
    for (const QString& a : ausentes) QVERIFY2(!tudo.contains(a + QLatin1Char('=')), qPrintable(a));
    QVERIFY(log.indexOf(QStringLiteral("DocumentosCobranca.Clear()")) >= 0);
    // The document list is cleared before the new document is added, so no document of an earlier
    // run is printed.
    QVERIFY(log.indexOf(QStringLiteral("DocumentosCobranca.Clear()")) < log.indexOf(QStringLiteral("DocumentosCobranca.Add()")));
    // The component is told not to print by itself.
    QVERIFY2(tudo.contains(QStringLiteral("DocumentosCobranca.Add.ControleProcessamentoDocumento.Imprime=0")), qPrintable(tudo));
    QVERIFY2(tudo.contains(QStringLiteral("DocumentosCobranca.Add.NomeSacado=José da Conceição")), qPrintable(tudo));
}

void TstExternoCnab::componenteNossoNumeroZero_data() {
    QTest::addColumn<QString>("nosso");
    // An all-zero nosso número and an empty one are both refused.
    QTest::newRow("zeros") << "0000";
    QTest::newRow("vazio") << "";
}

void TstExternoCnab::componenteNossoNumeroZero() {
    QFETCH(QString, nosso);
    QStringList log;
    ComponenteGravador conta(&log, QString());
    DadosDocumentoCobreBemX d = documentoCbx();
    d.NossoNumero = nosso;
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    auto anterior = brexa::setMessageService(mensagens);
    const QString r = abortaCom([&] { PreencheDocumentoCobreBemX(conta, d); });
    brexa::setMessageService(anterior);
    QCOMPARE(r, QStringLiteral("abort"));
    // The message quotes the value refused, in parentheses.
    QCOMPARE(mensagens->texts(), QStringList{QStringLiteral("Nosso Número em branco ou Inválido (") + nosso + QLatin1Char(')')});
}

void TstExternoCnab::componenteSemBiblioteca() {
    // A library path under m_pasta that does not exist.
    ConfiguracaoCobreBemXAtual().Biblioteca = m_pasta.path() + QStringLiteral("/nao_existe.so");
    auto mensagens = std::make_shared<brexa::RecordingMessageService>();
    auto anterior = brexa::setMessageService(mensagens);
    const QString r = abortaCom([&] { ImprimeBoletoCobreBemX(contaCbx(), documentoCbx()); });
    brexa::setMessageService(anterior);
    const QString tudo = r + QLatin1Char('|') + mensagens->texts().join(QLatin1Char('|'));
    // The run must stop, and its message must point at the library, the component or its file.
    QVERIFY2(!r.isEmpty(), "the run stops");
    QVERIFY2(tudo.contains(QStringLiteral("nao_existe.so")) || tudo.contains(QStringLiteral("CobreBemX")) ||
                 tudo.contains(QStringLiteral("componente")),
             qPrintable(tudo));
}

// ---- a title without its document date; a 240 return segment without its pair ----------------

// The bank cannot register a title without the date of its document, so an entry is refused and
// no file is written; any other instruction goes out with the zero date in the date's place and
// the file is otherwise the one the same title with its date gives.
void TstExternoCnab::remessaSemDataDocumento_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<TLayoutArquivo>("layout");
    QTest::addColumn<TTipoOcorrencia>("ocorrencia");
    QTest::addColumn<bool>("depoisDeOutro"); // the undated title comes second, after a dated entry
    QTest::addColumn<int>("pos");            // of the date in the title's record; 0: refused
    QTest::addColumn<QString>("datado");     // the date as the dated title writes it
    QTest::addColumn<QString>("zero");       // the zero date written instead
    // Six-place dates for the 400 layouts, eight for 240. Each row gives the zero date expected in
    // place of the dated one.
    const QString d6 = QStringLiteral("100424"), z6 = QStringLiteral("301299");
    const QString d8 = QStringLiteral("10042024"), z8 = QStringLiteral("30121899");
    QTest::newRow("341 entrada") << "341" << laCNAB400 << toRemessaRegistrar << false << 0 << d6 << z6;
    QTest::newRow("341 entrada depois de outro") << "341" << laCNAB400 << toRemessaRegistrar << true << 0 << d6 << z6;
    QTest::newRow("341 baixa") << "341" << laCNAB400 << toRemessaBaixar << false << 151 << d6 << z6;
    QTest::newRow("341 vencimento depois de outro") << "341" << laCNAB400 << toRemessaAlterarVencimento << true << 151 << d6 << z6;
    QTest::newRow("341 protesto") << "341" << laCNAB400 << toRemessaProtestar << false << 151 << d6 << z6;
    QTest::newRow("653 entrada") << "653" << laCNAB400 << toRemessaRegistrar << false << 0 << d6 << z6;
    QTest::newRow("653 baixa depois de outro") << "653" << laCNAB400 << toRemessaBaixar << true << 151 << d6 << z6;
    QTest::newRow("653 dispensar juros") << "653" << laCNAB400 << toRemessaDispensarJuros << false << 151 << d6 << z6;
    QTest::newRow("104 240 entrada") << "104" << laCNAB240 << toRemessaRegistrar << false << 0 << d8 << z8;
    QTest::newRow("104 240 entrada depois de outro") << "104" << laCNAB240 << toRemessaRegistrar << true << 0 << d8 << z8;
    QTest::newRow("104 240 baixa") << "104" << laCNAB240 << toRemessaBaixar << false << 110 << d8 << z8;
    QTest::newRow("104 240 abatimento depois de outro")
        << "104" << laCNAB240 << toRemessaConcederAbatimento << true << 110 << d8 << z8;
    QTest::newRow("104 240 nome do sacado") << "104" << laCNAB240 << toRemessaAlterarNomeEnderecoSacado << false << 110 << d8 << z8;
    // Every 104 CNAB 400 detail goes out as an entry (occurrence 01), whatever the title asks.
    QTest::newRow("104 400 entrada") << "104" << laCNAB400 << toRemessaRegistrar << false << 0 << d6 << z6;
    QTest::newRow("104 400 baixa") << "104" << laCNAB400 << toRemessaBaixar << false << 0 << d6 << z6;
    QTest::newRow("104 400 baixa depois de outro") << "104" << laCNAB400 << toRemessaBaixar << true << 0 << d6 << z6;
}

void TstExternoCnab::remessaSemDataDocumento() {
    QFETCH(QString, banco);
    QFETCH(TLayoutArquivo, layout);
    QFETCH(TTipoOcorrencia, ocorrencia);
    QFETCH(bool, depoisDeOutro);
    QFETCH(int, pos);
    QFETCH(QString, datado);
    QFETCH(QString, zero);
    // A folder of its own, so these files never collide with those of other tests.
    const QString pasta = m_pasta.path() + QStringLiteral("/sem_data");
    QVERIFY(QDir().mkpath(pasta));
    const QString nome = pasta + QStringLiteral("/remessa_") + banco + QStringLiteral(".txt");
    TgbTitulo semData = tituloBase(banco);
    semData.TipoOcorrencia = ocorrencia;
    QList<TgbTitulo> titulos;
    if (depoisDeOutro) {
        TgbTitulo outro = tituloBase(banco);
        outro.NossoNumero = QStringLiteral("11112222");
        outro.SeuNumero = QStringLiteral("NF100-1");
        titulos << outro;
    }
    // Position of the undated title in the list: 0, or 1 when another title comes first.
    const int indice = int(titulos.size());
    titulos << semData;
    // The same collection with the date set: the file the undated one is compared with.
    const Arquivo comData = remessa(banco, layout, tmRemessa, pasta, titulos);
    QVERIFY2(comData.erro.isEmpty() && !comData.bytes.isEmpty(), qPrintable(comData.erro));
    // The reference file is removed, so the existence check below sees only a file the undated run
    // wrote.
    QFile::remove(nome);
    // Only the one title loses its date. Any title before it keeps its own.
    titulos[indice].DataDocumento = QDate();
    const Arquivo a = remessa(banco, layout, tmRemessa, pasta, titulos);

    const int linha = layout == laCNAB240 ? 2 + 2 * indice : 1 + indice; // segment P / detail
    if (pos == 0) {
        QVERIFY2(!a.erro.isEmpty(), "an entry without its document date went out");
        // The message must name the missing document date and the title's nosso número.
        QVERIFY2(a.erro.contains(QStringLiteral("data do documento"), Qt::CaseInsensitive), qPrintable(a.erro));
        QVERIFY2(a.erro.contains(QStringLiteral("12345678")), qPrintable(a.erro)); // names the title
        QVERIFY(!QFile::exists(nome));
        return;
    }
    // The dated file must carry the date at the row's position, which confirms the position before
    // it is replaced.
    QCOMPARE(campo(comData.linhas.value(linha), pos, datado.size()), datado);
    QStringList esperadas = comData.linhas;
    // Expected bytes: the dated file with the zero date laid over the date, every line ended by CR
    // LF.
    esperadas[linha].replace(pos - 1, zero.size(), zero);
    QByteArray esperado;
    for (const QString& l : esperadas) esperado += l.toLatin1() + "\r\n";
    QVERIFY2(a.erro.isEmpty(), qPrintable(a.erro));
    // The whole file is compared, so nothing but the date may differ.
    QCOMPARE(a.bytes, esperado);
}

// A CNAB 240 return whose segment T has no U after it, or whose U has no T before it, is not the
// shape the bank sends: it is refused naming the line, and no title of it is kept.
void TstExternoCnab::retorno240SegmentoSemPar_data() {
    QTest::addColumn<QStringList>("detalhes");
    QTest::addColumn<QList<int>>("linhas"); // file lines (1-based) the refusal may name
    const QString t1 = segT(QStringLiteral("06"), QStringLiteral("0000000001"), QStringLiteral("000000000123456"));
    const QString u1 = segU(QStringLiteral("000000000000041"), QStringLiteral("15052024"));
    const QString t2 = segT(QStringLiteral("02"), QStringLiteral("0000000002"), QStringLiteral("000000000000100"));
    const QString u2 = segU(QStringLiteral("000000000000777"), QStringLiteral("16052024"));
    const QString t3 = segT(QStringLiteral("09"), QStringLiteral("0000000003"), QStringLiteral("000000000000300"));
    const QString u3 = segU(QStringLiteral("000000000000003"), QStringLiteral("17052024"));
    // Details start on line 3 (after the file and lot headers).
    QTest::newRow("U sozinho") << QStringList{u2} << QList<int>{3};
    QTest::newRow("U sem T no inicio") << QStringList{u2, t1, u1, t3, u3} << QList<int>{3};
    QTest::newRow("U sem T entre titulos") << QStringList{t1, u1, u2, t3, u3} << QList<int>{5};
    QTest::newRow("U sem T no fim, antes do rodape do lote") << QStringList{t1, u1, t3, u3, u2} << QList<int>{7};
    QTest::newRow("U repetido") << QStringList{t1, u1, u1, t3, u3} << QList<int>{5};
    // A T without its U is named by its own line or by the line that should have been its U.
    QTest::newRow("T sozinho") << QStringList{t2} << QList<int>{3, 4};
    QTest::newRow("T sem U no inicio") << QStringList{t2, t1, u1, t3, u3} << QList<int>{3, 4};
    QTest::newRow("T sem U entre titulos") << QStringList{t1, u1, t2, t3, u3} << QList<int>{5, 6};
    QTest::newRow("T sem U no fim, antes do rodape do lote") << QStringList{t1, u1, t3, u3, t2} << QList<int>{7, 8};
}

void TstExternoCnab::retorno240SegmentoSemPar() {
    QFETCH(QStringList, detalhes);
    QFETCH(QList<int>, linhas);
    TgbCobranca c;
    c.Titulos.Add(tituloBase(QStringLiteral("104"))); // what was there before is gone either way
    c.NomeArquivo = grava(m_pasta.path(), QStringLiteral("sem_par240.txt"),
                          QStringList{cabecalho240(), lote240()} + detalhes + QStringList{rodapeLote240(), rodapeArquivo240()});
    const QString erro = erroDe([&] { c.LerRetorno(); });
    bool nomeiaLinha = false;
    for (int n : linhas)
        nomeiaLinha = nomeiaLinha || erro.contains(QRegularExpression(QStringLiteral("(^|\\D)%1(\\D|$)").arg(n)));
    QVERIFY2(!erro.isEmpty() && !erro.startsWith(QLatin1String("(outra)")), qPrintable(erro));
    QVERIFY2(nomeiaLinha, qPrintable(erro));
    // The title added before reading is gone as well, so a refused file leaves the collection
    // empty.
    QCOMPARE(c.Titulos.Count(), 0);
}


// QTEST_MAIN builds the application and runs every private slot of TstExternoCnab in declaration
// order.
QTEST_MAIN(TstExternoCnab)
#include "tst_externo_cnab.moc"
