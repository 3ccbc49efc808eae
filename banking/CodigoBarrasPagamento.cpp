/*
 * Checks and cuts payment codes without touching a form, and returns each refusal as a translated
 * RecusaCodigo. A 47-digit slip line is checked field by field and then as the 44-digit code that
 * LinhaDigitavelParaCodBarra builds from it. EntradasBoleto and ModalidadeVerificada decide
 * whether that check runs at all. A collection code is cut into value, due date and four 12-digit
 * blocks, or it is rebuilt from blocks that are checked one at a time. AplicaMapa cuts an entered
 * text into columns by configured position and size.
 */
#include "CodigoBarrasPagamento.h"

#include "text/Rotinas.h"

#include <QCoreApplication>

namespace brexa::banking {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", texto);
}

bool soDigitos(const QString& texto) {
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

RecusaCodigo erro(const char* texto) {
    return RecusaCodigo{tr(texto), false};
}
RecusaCodigo aviso(const char* texto) {
    return RecusaCodigo{tr(texto), true};
}

const char* const kQuantidadeLinha = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
const char* const kLinhaIncorreta =
    "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
const char* const kQuantidadeCodigo = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
const char* const kCodigoIncorreto =
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";

} // namespace

// Reassembles 44 characters from the 47: positions 0-3, then 32, then 33-46, then 4-8, 10-19 and
// 21-30. Positions 9, 20 and 31 are skipped. A shorter input gives a shorter result, so the length
// must be checked before the call.
QString LinhaDigitavelParaCodBarra(const QString& linha) {
    return linha.mid(0, 3) + linha.mid(3, 1) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) +
           linha.mid(10, 10) + linha.mid(21, 10);
}

std::optional<RecusaCodigo> VerificaBoleto(const QString& texto, int layout) {
    if (layout == 1) {
        // The length first; a shorter line would be cut into wrong pieces.
        if (texto.size() != 47) return erro(kQuantidadeLinha);
        if (!soDigitos(texto) || !ValidaLinhaDigitavel(texto)) return erro(kLinhaIncorreta);
        // The factor and the amount are covered only by the general digit of the code.
        if (!ValidaCodigoBarrasBoleto(LinhaDigitavelParaCodBarra(texto))) return erro(kLinhaIncorreta);
        return std::nullopt;
    }
    if (texto.size() != 44) return erro(kQuantidadeCodigo);
    if (!soDigitos(texto) || !ValidaCodigoBarrasBoleto(texto)) return erro(kCodigoIncorreto);
    return std::nullopt;
}

// Built once on the first call and kept for the life of the program, so callers may hold pointers
// and references into it. Entries with a supplier-bank edit have an empty modality list and use
// porTrecho instead.
const QList<EntradaBoleto>& EntradasBoleto() {
    static const QStringList trinta{QStringLiteral("30"), QStringLiteral("31")};
    static const QList<EntradaBoleto> e{
        {1, false, "edtCodBarBB", "rgTipoLayoutBB", "TabDupBancariaBB", nullptr, trinta, false},
        {33,
         false,
         "edtCodBarSantander",
         "rgTipoLayoutSantander",
         "TabDupBancariaSantander",
         nullptr,
         {QStringLiteral("11"), QStringLiteral("30"), QStringLiteral("31")},
         false},
        {41,
         false,
         "edtBanrisulCodBarraTT",
         "rgpBanrisulTipoLayout",
         "tabBanrisulTT",
         "edtBanrisulBancoFornecedorTT",
         {},
         true},
        {237,
         false,
         "ed_Codigo_Barra",
         "rg_Linha_Barra",
         "TabSheet_terceiro",
         nullptr,
         {QStringLiteral("31")},
         false},
        {237,
         true,
         "edtCodBarBradesco",
         "rgTipoLayoutBradesco",
         "TabDupBancariaBradesco",
         nullptr,
         {QStringLiteral("19"), QStringLiteral("30"), QStringLiteral("31")},
         false},
        {341,
         false,
         "edtCodBarItau",
         "rgTipoLayoutItau",
         "TabDupBancariaItau",
         nullptr,
         {QStringLiteral("13"), QStringLiteral("19"), QStringLiteral("28"), QStringLiteral("30"),
          QStringLiteral("31")},
         false},
        {356, false, "edtCodBarReal", "rgTipoLayoutReal", "TabDupBancariaReal", nullptr, trinta, false},
        {399,
         false,
         "edtCodBarHSBC",
         "rgTipoLayoutHSBC",
         "TabSheet2",
         nullptr,
         {QStringLiteral("31")},
         false},
        {409, false, "edtCodBarUnb", "rgTipoLayoutUnb", "TabDupBancariaUnb", nullptr, trinta, false},
        {637,
         false,
         "edtSofisaCodBarraTT",
         "rgpSofisaTipoLayout",
         "tabSofisaTT",
         "edtSofisaBancoFornecedorTT",
         {},
         true},
        {745,
         false,
         "edtCodBarCtb",
         "rgTipoLayoutCtb",
         "TabDupBancariaCtb",
         nullptr,
         {QStringLiteral("081")},
         false},
        {756,
         false,
         "EdtCodBarraSicoob",
         "RdGTipoLayoutSicoob",
         "TbSDupBancariaSicoob",
         "DBEdtCodBancoFornSicoob",
         {},
         true},
    };
    return e;
}

const EntradaBoleto* EntradaDoBanco(int banco, const QString& leiautePagfor) {
    // Compared exactly: any other layout text, the empty one included, selects the 237 entry whose
    // cnab240 is false.
    const bool cnab240 = leiautePagfor == u"CNAB 240";
    for (const EntradaBoleto& e : EntradasBoleto())
        if (e.banco == banco && (banco != 237 || e.cnab240 == cnab240)) return &e;
    return nullptr;
}

bool ModalidadeVerificada(const EntradaBoleto& e, const QString& modalidade) {
    // This is a substring test: "30", "31", "0" and "3" pass, while "13" and "32" do not.
    if (e.porTrecho) return !modalidade.isEmpty() && QStringLiteral("30, 31").contains(modalidade);
    return e.modalidades.contains(modalidade);
}

std::optional<RecusaCodigo> VerificaEntradaBoleto(const EntradaBoleto& e, const QString& modalidade,
                                                  int layout, const QString& texto) {
    if (texto.isEmpty() || !ModalidadeVerificada(e, modalidade)) return std::nullopt;
    return VerificaBoleto(texto, layout);
}

int ModuloArrecadacao(const QString& codigo) {
    const QChar tipo = codigo.size() >= 3 ? codigo.at(2) : QChar();
    return tipo == u'6' || tipo == u'7' ? 10 : 11;
}

QDate VencimentoArrecadacao(const QString& codigo, const QDate& emissao) {
    // Segment 6 (companies identified by CNPJ) carries the date four positions further on.
    const int inicio = codigo.mid(1, 1) == u"6" ? 23 : 19;
    // The eight characters are read as year (4), month (2) and day (2). Fewer than eight
    // characters, or any non-digit, gives a null date; so does an impossible day, such as month
    // 13.
    const QString d = codigo.mid(inicio, 8);
    if (d.size() != 8 || !soDigitos(d)) return {};
    const QDate data(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt());
    if (!data.isValid()) return {};
    // This runs only when the issue date is valid. A due date equal to the issue date is kept.
    if (emissao.isValid() && emissao > data) return {};
    return data;
}

bool CodBarTemVencimento(const QString& codigo, const QDate& emissao) {
    return codigo.size() == 44 && VencimentoArrecadacao(codigo, emissao).isValid();
}

std::optional<RecusaCodigo> DecompoeCodBarArrecadacao(const QString& codigo, const QDate& emissao,
                                                      TCodBarFEBRABAN& r) {
    // Cleared first, and again on a failed digit, so a refused code never leaves the values of an
    // earlier code in the caller's struct.
    r = TCodBarFEBRABAN{};
    // A shorter code would be cut into wrong blocks, value and date.
    if (codigo.size() != 44) return erro(kQuantidadeCodigo);
    if (!soDigitos(codigo)) return erro("Atenção! Dígito Verificador não confere!");
    r.codigoBarra = codigo;
    // Digits 4-14 are read as cents: "00000012345" gives 123.45.
    r.Valor = db::Decimal::divide(*db::Decimal::fromString(codigo.mid(4, 11)), db::Decimal(100), 2);
    r.DataVencimento = VencimentoArrecadacao(codigo, emissao);
    const int modulo = ModuloArrecadacao(codigo);
    // The general digit sits at index 3. It is computed over the other 43 characters: the first
    // three, then everything from index 4 on.
    if (QString::number(DigitoModulo(codigo.left(3) + codigo.mid(4), modulo)) != codigo.mid(3, 1)) {
        r = TCodBarFEBRABAN{};
        return erro("Atenção! Dígito Verificador não confere!");
    }
    // Each line block is 11 code digits plus its own digit under the code's modulus, 12 in all.
    // Blocks starting at 0, 11, 22 and 33 cover all 44 digits.
    const auto bloco = [&](int inicio) {
        const QString b = codigo.mid(inicio, 11);
        return b + QString::number(DigitoModulo(b, modulo));
    };
    r.linhaDigitavelBloco1 = bloco(0);
    r.linhaDigitavelBloco2 = bloco(11);
    r.linhaDigitavelBloco3 = bloco(22);
    r.linhaDigitavelBloco4 = bloco(33);
    return std::nullopt;
}

ResultadoBloco VerificaBlocoArrecadacao(int bloco, const QStringList& blocos, bool focoBloco1) {
    ResultadoBloco r;
    // value() gives an empty string for an index outside the list, so a missing or empty block is
    // never refused.
    const QString b = blocos.value(bloco - 1);
    if (b.isEmpty()) return r;
    if (b.size() != 12) {
        r.recusa =
            aviso("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
        r.foco = bloco;
        return r;
    }
    const QString primeiro = blocos.value(0);
    // Block 1 decides the modulus through its third digit, so no other block can be checked
    // without it.
    if (primeiro.size() < 12) {
        r.recusa =
            aviso("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor "
                  "verifique.");
        r.foco = focoBloco1 ? 0 : bloco;
        return r;
    }
    // Only the block that was left is checked: its first 11 digits must produce its 12th.
    if (!soDigitos(b) ||
        QString::number(DigitoModulo(b.left(11), ModuloArrecadacao(primeiro))) != b.mid(11, 1)) {
        r.recusa = erro("Atenção! Dígito Verificardo não confere!");
        r.foco = focoBloco1 ? 1 : bloco;
        return r;
    }
    // The code is built only when the joined blocks reach 48 characters. It takes the first 11 of
    // each block and drops each block digit: 4 × 11 = 44.
    if (blocos.join(QString()).size() == 48)
        for (const QString& x : blocos)
            r.codigoBarra += x.left(11);
    return r;
}

bool ColunaChaveModalidade(const QString& nomeCampo) {
    const QString n = nomeCampo.trimmed().toUpper();
    return n == u"ID_TITULO_PAGAR_MODALIDADE" || n == u"SEQUENCIAL_TITULO_PAGAR";
}

ResultadoMapa AplicaMapa(const QList<CampoMapa>& campos, const QString& texto) {
    ResultadoMapa r;
    // This is the last 1-based position any entry reaches. For example, position 20 with size 10
    // reaches 29, so a 25-character text is refused with 29 and 25 in the message.
    int maxima = 0;
    for (const CampoMapa& c : campos)
        maxima = std::max(maxima, c.posicao + c.tamanho - 1);
    if (texto.size() < maxima) {
        r.recusa =
            erro("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
                 "desse banco!\rExistem campos parametrizados que vão até a posição %1 e o código de "
                 "barras informado possui apenas %2 posições.");
        r.recusa->mensagem = r.recusa->mensagem.arg(maxima).arg(texto.size());
        return r;
    }
    for (const CampoMapa& c : campos) {
        // Entries with no column, or naming the instruction key, are skipped, but they still count
        // toward the length checked above.
        if (c.nomeCampo.isEmpty() || ColunaChaveModalidade(c.nomeCampo)) continue;
        const QString pedaco =
            c.posicao >= 1 && c.tamanho > 0 ? texto.mid(c.posicao - 1, c.tamanho) : QString();
        // Pieces naming one column are appended in entry order. With a column at position 1 (size
        // 3) and at 10 (size 2), "ABC......DE" gives "ABCDE". A non-positive position or size adds
        // an empty piece but still creates the column.
        auto it = std::find_if(r.valores.begin(), r.valores.end(),
                               [&](const ValorMapa& v) { return v.nomeCampo == c.nomeCampo; });
        if (it == r.valores.end())
            r.valores.append(ValorMapa{c.nomeCampo, pedaco, std::nullopt});
        else
            it->texto += pedaco;
    }
    for (ValorMapa& v : r.valores) {
        if (v.nomeCampo != u"VALOR_DOCUMENTO") continue;
        // Only digits are parsed, at least one and at most 36 of them; anything else refuses the
        // whole map.
        const std::optional<db::Decimal> centavos =
            soDigitos(v.texto) && !v.texto.isEmpty() && v.texto.size() <= 36
                ? db::Decimal::fromString(v.texto)
                : std::nullopt;
        if (!centavos) {
            r.recusa = RecusaCodigo{tr("'%1' não é um valor de ponto flutuante válido").arg(v.texto), false};
            // The values are cleared together with the refusal, so nothing is left for the caller
            // to write.
            r.valores.clear();
            return r;
        }
        v.numero = db::Decimal::divide(*centavos, db::Decimal(100), 2);
    }
    return r;
}

} // namespace brexa::banking
