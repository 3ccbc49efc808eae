/*
 * Formats and parses the fields that the bank CNAB units share: amounts as zero-filled cents,
 * dates as ddmmyy or ddmmyyyy, and the document date whose absence refuses a registration.
 * Remittance writers append each field to a record as they go, and every refusal of one title ends
 * with IdentificacaoTitulo so that title can be found. LinhaRetorno wraps one return line with its
 * 1-based number and turns each field it reads into a value, or into an exception naming the line
 * and the column. GerarRemessa400Padrao and LerRetorno400Padrao build on these pieces for the
 * 400-column layout, with a bank code and name from the caller. The remittance checks each title's
 * bank against that code, and the return checks its header against it.
 */
#include "bankslips/bancos/gbcnab.h"

namespace brexa::bankslips::cnab {

using namespace regras;

namespace {

// The six-digit and eight-digit forms of the zero date, written in place of any invalid QDate.
QString dataZero6() {
    return QStringLiteral("301299");
}

QString dataZero8() {
    return QStringLiteral("30121899");
}

// Two digits, zero-filled: 7 gives "07". A value of three or more digits is kept whole, because
// arg pads but never cuts; the only callers pass a day or a month.
QString doisDigitos(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QString IdentificacaoTitulo(const TgbTitulo& t) {
    return QStringLiteral("Nosso número: %1 / Seu número: %2").arg(t.NossoNumero, t.SeuNumero);
}

// Counts the decimal digits of the cents before writing anything, so a value that cannot fit is
// refused instead of losing its high digits. The line then grows by exactly `tamanho` characters,
// filled from the right. Example: 12345 cents in 13 places appends "0000000012345", while 12345
// cents in 4 places has 5 digits and is refused.
void AnexarCentavos(QString& linha, Currency valor, int tamanho, const TgbTitulo& t) {
    const qint64 c = valor.centavos();
    // Digit count of c: 0 gives 1 and 12345 gives 5. For a negative c the loop does not run, and
    // the check below refuses the value by its sign.
    int digitos = 1;
    for (qint64 v = c / 10; v > 0; v /= 10)
        ++digitos;
    if (c < 0 || digitos > tamanho)
        throw EgbErro(QStringLiteral("Valor %1 fora do campo de %2 dígitos do arquivo remessa - %3")
                          .arg(valor.texto())
                          .arg(tamanho)
                          .arg(IdentificacaoTitulo(t)));
    // The line is resized once and written through its buffer. Every new position gets a digit,
    // because after the last nonzero digit v stays 0 and the loop writes '0'.
    const qsizetype antes = linha.size();
    linha.resize(antes + tamanho);
    QChar* saida = linha.data() + antes;
    qint64 v = c;
    for (int i = tamanho - 1; i >= 0; --i, v /= 10)
        saida[i] = QLatin1Char(char('0' + v % 10));
}

// The standalone form appends to an empty string through AnexarCentavos, so both forms refuse the
// same values.
QString Centavos(Currency valor, int tamanho, const TgbTitulo& t) {
    QString r;
    AnexarCentavos(r, valor, tamanho, t);
    return r;
}

namespace {

// The n digits of v, zero-filled, written in place: a remittance writes several dates per title.
void digitosEm(QChar* saida, int v, int n) {
    // Writes right to left, so a value with more than n digits keeps only its last n: 2024 with n
    // = 2 gives "24".
    for (int i = n - 1; i >= 0; --i, v /= 10)
        saida[i] = QLatin1Char(char('0' + v % 10));
}

// ddmm and the year's last `digitosAno` digits; only a year of at most four digits, which every
// date of a title has.
QString dataEmDigitos(const QDate& d, int digitosAno) {
    // The three parts land at fixed offsets of one buffer of 4 + digitosAno characters: day at 0,
    // month at 2, year at 4. Example: 5 March 2024 gives "050324" with two year digits and
    // "05032024" with four.
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    QString r(4 + digitosAno, Qt::Uninitialized);
    QChar* p = r.data();
    digitosEm(p, dia, 2);
    digitosEm(p + 2, mes, 2);
    digitosEm(p + 4, ano, digitosAno);
    return r;
}

// Only these years go through dataEmDigitos. A negative year would give characters below '0', and
// a five-digit year would lose its first digit in a four-digit field.
bool anoDeQuatroDigitos(const QDate& d) {
    return d.year() >= 0 && d.year() <= 9999;
}

} // namespace

// An invalid date becomes the zero date, years 0 to 9999 take the in-place path, and any other
// year is built by concatenation with YY.
QString DDMMAA(const QDate& d) {
    if (!d.isValid()) return dataZero6();
    if (anoDeQuatroDigitos(d)) return dataEmDigitos(d, 2);
    return doisDigitos(d.day()) + doisDigitos(d.month()) + YY(d);
}

// Same three cases as DDMMAA with a four-digit year. A year outside 0 to 9999 is padded by arg,
// which widens the field rather than cutting it.
QString DDMMAAAA(const QDate& d) {
    if (!d.isValid()) return dataZero8();
    if (anoDeQuatroDigitos(d)) return dataEmDigitos(d, 4);
    return doisDigitos(d.day()) + doisDigitos(d.month()) + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

namespace {

// Marked [[noreturn]], so the Obrigatoria functions need no return after calling it. The message
// names the missing date in the caller's words, e.g. "data de vencimento".
[[noreturn]] void dataObrigatoriaAusente(const QString& nomeData, const TgbTitulo& t) {
    throw EgbErro(QStringLiteral("A %1 do título não foi informada - %2").arg(nomeData, IdentificacaoTitulo(t)));
}

} // namespace

// Only the invalid case differs from DDMMAA; a valid date is written exactly as DDMMAA would write
// it.
QString DDMMAAObrigatoria(const QDate& d, const QString& nomeData, const TgbTitulo& t) {
    if (!d.isValid()) dataObrigatoriaAusente(nomeData, t);
    return DDMMAA(d);
}

QString DDMMAAAAObrigatoria(const QDate& d, const QString& nomeData, const TgbTitulo& t) {
    if (!d.isValid()) dataObrigatoriaAusente(nomeData, t);
    return DDMMAAAA(d);
}

namespace {

// Only a registration demands the document date; every other occurrence accepts it unset.
bool exigeDataDocumento(const TgbTitulo& t) {
    return t.TipoOcorrencia == toRemessaRegistrar;
}

QString nomeDataDocumento() {
    return QStringLiteral("data do documento");
}

} // namespace

// Both forms share exigeDataDocumento, so the 6-digit and 8-digit layouts refuse the same titles.
QString DataDocumentoDDMMAA(const TgbTitulo& t) {
    return exigeDataDocumento(t) ? DDMMAAObrigatoria(t.DataDocumento, nomeDataDocumento(), t)
                                 : DDMMAA(t.DataDocumento);
}

QString DataDocumentoDDMMAAAA(const TgbTitulo& t) {
    return exigeDataDocumento(t) ? DDMMAAAAObrigatoria(t.DataDocumento, nomeDataDocumento(), t)
                                 : DDMMAAAA(t.DataDocumento);
}

// Counts back from the end past lines that are empty after trimming, so a line of spaces also
// counts as blank. Blank lines before the last record stay and reach the readers. Example: ["A",
// "B", "", "   "] gives ["A", "B"]. A list of only blanks gives an empty list, which the readers
// refuse.
QStringList SemLinhasFinaisEmBranco(const QStringList& linhas) {
    qsizetype n = linhas.size();
    while (n > 0 && linhas.at(n - 1).trimmed().isEmpty())
        --n;
    return linhas.mid(0, n);
}

// indice is 0-based into linhas and must be in range; the stored number is one more, as the
// messages show it.
LinhaRetorno::LinhaRetorno(const QStringList& linhas, int indice) : fTexto(linhas.at(indice)), fNumero(indice + 1) {}

void LinhaRetorno::ExigirLargura(int largura) const {
    if (fTexto.size() != largura)
        Recusar(QStringLiteral("o registro tem %1 caracteres, esperados %2").arg(fTexto.size()).arg(largura));
}

// A record-level refusal throws EgbErro. The field-level overload below throws EgbConversao
// instead, with the column and the field's raw text.
void LinhaRetorno::Recusar(const QString& motivo) const {
    throw EgbErro(QStringLiteral("Arquivo retorno, linha %1: %2").arg(fNumero).arg(motivo));
}

void LinhaRetorno::Recusar(int pos, int tam, const QString& oQue) const {
    throw EgbConversao(QStringLiteral("Arquivo retorno, linha %1, coluna %2: '%3' não é %4")
                           .arg(fNumero)
                           .arg(pos)
                           .arg(Texto(pos, tam), oQue));
}

// Trims blanks around the slice, then accepts only ASCII digits, so a sign or an inner blank is
// refused. At most 18 digits are taken so the result stays within qint64: 999999999999999999 fits,
// while 19 digits could pass its maximum. Example: " 0042" at width 5 gives 42, and a field of
// only blanks is refused as empty.
qint64 LinhaRetorno::Inteiro(int pos, int tam) const {
    const QStringView t = QStringView(fTexto).mid(pos - 1, tam).trimmed();
    if (t.isEmpty() || t.size() > 18) Recusar(pos, tam, QStringLiteral("um número válido"));
    qint64 r = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) Recusar(pos, tam, QStringLiteral("um número válido"));
        r = r * 10 + (c.unicode() - '0');
    }
    return r;
}

// Reads the integer as cents: "0000000012345" gives the Currency of 12345 cents. Blank or
// non-digit fields are refused through Inteiro.
Currency LinhaRetorno::Valor(int pos, int tam) const {
    return Currency::fromCents(Inteiro(pos, tam));
}

namespace {

// The digits of t as a number, or -1 when t holds anything else.
int digitosDe(QStringView t) {
    // Callers pass at most eight characters, so r stays far below the int range.
    int r = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        r = r * 10 + (c.unicode() - '0');
    }
    return r;
}

// Both zero widths are compared whatever the length of t. Each caller passes a slice of exactly
// its own width, so only the matching form can equal it.
bool zerosOuBrancos(QStringView t) {
    return t == QLatin1String("000000") || t == QLatin1String("00000000") || t.trimmed().isEmpty();
}

} // namespace

// A slice cut short by the end of the line is never taken as unset, because the size check comes
// before zerosOuBrancos. Digits that form no calendar date, e.g. "310299" (31 February), fail
// isValid and are refused.
QDate LinhaRetorno::Data6(int pos) const {
    const QStringView t = QStringView(fTexto).mid(pos - 1, 6);
    if (t.size() == 6 && zerosOuBrancos(t)) return {};
    if (t.size() != 6 || digitosDe(t) < 0) Recusar(pos, 6, QStringLiteral("uma data válida"));
    const int aa = digitosDe(t.mid(4, 2));
    // Year pivot: "75" gives 1975, "69" gives 2069 and "05" gives 2005.
    const QDate d(aa > 69 ? 1900 + aa : 2000 + aa, digitosDe(t.mid(2, 2)), digitosDe(t.left(2)));
    if (!d.isValid()) Recusar(pos, 6, QStringLiteral("uma data válida"));
    return d;
}

// Same rules as Data6, with a full year in columns pos+4 to pos+7. "31122023" gives 31 December
// 2023, while "00000000" or eight blanks give an invalid, unset date.
QDate LinhaRetorno::Data8(int pos) const {
    const QStringView t = QStringView(fTexto).mid(pos - 1, 8);
    if (t.size() == 8 && zerosOuBrancos(t)) return {};
    if (t.size() != 8 || digitosDe(t) < 0) Recusar(pos, 8, QStringLiteral("uma data válida"));
    const QDate d(digitosDe(t.mid(4, 4)), digitosDe(t.mid(2, 2)), digitosDe(t.left(2)));
    if (!d.isValid()) Recusar(pos, 8, QStringLiteral("uma data válida"));
    return d;
}

// ---- CNAB 400 of bank 341 (and of the banks that write it the same way) ----

namespace {

// Used for both the cedente's and the payer's inscription type; any type other than the two named
// goes out as "03".
QString inscricao400(TTipoInscricao t) {
    switch (t) {
    case tiPessoaFisica:
        return QStringLiteral("01");
    case tiPessoaJuridica:
        return QStringLiteral("02");
    default:
        return QStringLiteral("03");
    }
}

// Occurrences outside the nine listed cannot go in a remittance of this layout, and the title is
// refused with its identification.
QString ocorrencia400Padrao(const TgbTitulo& t) {
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar:
        return QStringLiteral("01");
    case toRemessaBaixar:
        return QStringLiteral("02");
    case toRemessaConcederAbatimento:
        return QStringLiteral("04");
    case toRemessaCancelarAbatimento:
        return QStringLiteral("05");
    case toRemessaAlterarVencimento:
        return QStringLiteral("06");
    case toRemessaAlterarNumeroControle:
        return QStringLiteral("08");
    case toRemessaProtestar:
        return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto:
        return QStringLiteral("18");
    case toRemessaDispensarJuros:
        return QStringLiteral("47");
    default:
        throw EgbErro(QStringLiteral("Ocorrência inválida em remessa - %1").arg(IdentificacaoTitulo(t)));
    }
}

// Paired kinds (with and without indication, rural or not) share one code; kinds this layout does
// not list go out as "99".
QString especie400Padrao(TEspecieDocumento e) {
    switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao:
        return QStringLiteral("01");
    case edNotaPromissoria:
    case edNotaPromissoriaRural:
        return QStringLiteral("02");
    case edNotaSeguro:
        return QStringLiteral("03");
    case edMensalidadeEscolar:
        return QStringLiteral("04");
    case edRecibo:
        return QStringLiteral("05");
    case edContrato:
        return QStringLiteral("06");
    case edCosseguros:
        return QStringLiteral("07");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao:
        return QStringLiteral("08");
    case edLetraCambio:
        return QStringLiteral("09");
    case edNotaDebito:
        return QStringLiteral("13");
    default:
        return QStringLiteral("99");
    }
}

// Two blanks mean no kind; any other text must be digits, or Inteiro refuses the line. Unlisted
// codes such as 99 read as edOutros. A paired kind reads back as the first of its pair:
// edDuplicataMercantialIndicacao goes out as "01" and comes back as edDuplicataMercantil.
TEspecieDocumento especieLida400(const LinhaRetorno& l, int pos) {
    if (l.Texto(pos, 2) == QLatin1String("  ")) return edOutros;
    switch (l.Inteiro(pos, 2)) {
    case 1:
        return edDuplicataMercantil;
    case 2:
        return edNotaPromissoria;
    case 3:
        return edNotaSeguro;
    case 4:
        return edMensalidadeEscolar;
    case 5:
        return edRecibo;
    case 6:
        return edContrato;
    case 7:
        return edCosseguros;
    case 8:
        return edDuplicataServico;
    case 9:
        return edLetraCambio;
    case 13:
        return edNotaDebito;
    default:
        return edOutros;
    }
}

// Several codes map to one occurrence. The ranges 26–30, 33, 36–44, 48 and 51–56 read as debit of
// fees, and anything else reads as other occurrences. Example: 40 gives toRetornoDebitoTarifas and
// 50 gives toRetornoOutrasOcorrencias.
TTipoOcorrencia ocorrenciaLida400Padrao(qint64 codigo) {
    switch (codigo) {
    case 2:
        return toRetornoRegistroConfirmado;
    case 3:
        return toRetornoRegistroRecusado;
    case 6:
    case 8:
        return toRetornoLiquidado;
    case 9:
        return toRetornoBaixado;
    case 11:
        return toRetornoTituloEmSer;
    case 12:
        return toRetornoAbatimentoConcedido;
    case 13:
        return toRetornoAbatimentoCancelado;
    case 14:
        return toRetornoVencimentoAlterado;
    case 16:
    case 17:
        return toRetornoComandoRecusado;
    case 19:
        return toRetornoRecebimentoInstrucaoProtestar;
    case 20:
        return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23:
        return toRetornoEncaminhadoACartorio;
    case 32:
        return toRetornoProtestado;
    case 34:
    case 45:
        return toRetornoDespesasProtesto;
    case 35:
    case 46:
        return toRetornoDespesasSustacaoProtesto;
    default:
        if ((codigo >= 26 && codigo <= 30) || codigo == 33 || (codigo >= 36 && codigo <= 44) || codigo == 48 ||
            (codigo >= 51 && codigo <= 56))
            return toRetornoDebitoTarifas;
        return toRetornoOutrasOcorrencias;
    }
}

// Street, number and complement joined by single spaces; empty parts still leave their spaces. The
// result goes into a 40-character field.
QString enderecoSacado(const TgbPessoa& p) {
    const TgbEndereco& e = p.Endereco;
    return e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento;
}

} // namespace

// Writes a header, one detail per title and a trailer, each counted by a six-digit sequence: the
// header is 1, title i is i + 2, and the trailer carries Titulos.Count() + 2. The header takes its
// account and name from the first title only, while each title's bank is checked against codigo.
// Remessa is cleared first, so after a refusal it holds the records appended before the throw.
bool GerarRemessa400Padrao(TgbCobranca& ACobranca, QStringList& Remessa, const QString& codigo,
                           const QString& nome) {
    Remessa.clear();
    const TgbTitulo& primeiro = ACobranca.Titulos[0];
    const auto& contaH = primeiro.Cedente.ContaBancaria;
    if (!ACobranca.DataArquivo.isValid())
        throw EgbErro(QStringLiteral("A data do arquivo remessa não foi informada"));
    // The pieces add up to 400 when each field is written at its width. The bank code lands in
    // columns 77–79 and the file date in 95–100, the same columns LerRetorno400Padrao reads from a
    // return header.
    Remessa << QStringLiteral("01REMESSA01") + CampoEsquerda(QStringLiteral("COBRANCA"), 15) +
                   Campo(contaH.CodigoAgencia, 4) + QStringLiteral("00") + Campo(contaH.NumeroConta, 5) +
                   CampoEsquerda(contaH.DigitoConta, 1) + QString(8, QLatin1Char(' ')) +
                   CampoEsquerda(primeiro.Cedente.Nome, 30) + Campo(contaH.Banco.Codigo(), 3) +
                   CampoEsquerda(nome, 15) + DDMMAA(ACobranca.DataArquivo.date()) +
                   QString(294, QLatin1Char(' ')) + QStringLiteral("000001");

    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        const auto& conta = t.Cedente.ContaBancaria;
        if (Campo(conta.Banco.Codigo(), 3) != codigo)
            throw EgbErro(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo, nome));
        // Resolved before the record is built, so a title with an invalid occurrence is refused
        // before any of its fields are checked.
        const QString ocorrencia = ocorrencia400Padrao(t);
        QString l;
        l.reserve(400);
        l += QLatin1Char('1');
        l += inscricao400(t.Cedente.TipoInscricao);
        AnexarCampo(l, t.Cedente.NumeroCPFCGC, 14);
        AnexarCampo(l, conta.CodigoAgencia, 4);
        l += QLatin1String("00");
        AnexarCampo(l, conta.NumeroConta, 5);
        AnexarCampoEsquerda(l, conta.DigitoConta, 1);
        AnexarRepetido(l, 8, ' ');
        AnexarCampoEsquerda(l, t.SeuNumero, 25);
        AnexarCampo(l, t.NossoNumero, 8);
        AnexarRepetido(l, 13, '0');
        AnexarCampo(l, t.Carteira, 3);
        AnexarRepetido(l, 21, ' ');
        l += QLatin1Char('I');
        l += ocorrencia;
        AnexarCampoEsquerda(l, t.NumeroDocumento, 10);
        // The due date is required in every detail, and the document date follows the registration
        // rule of DataDocumentoDDMMAA. The discount date alone writes six zeros rather than the
        // zero date when it is unset.
        l += DDMMAAObrigatoria(t.DataVencimento, QStringLiteral("data de vencimento"), t);
        AnexarCentavos(l, t.ValorDocumento, 13, t);
        AnexarCampo(l, conta.Banco.Codigo(), 3);
        AnexarRepetido(l, 5, '0');
        l += especie400Padrao(t.EspecieDocumento);
        l += t.AceiteDocumento == adSim ? QLatin1Char('A') : QLatin1Char('N');
        l += DataDocumentoDDMMAA(t);
        AnexarRepetido(l, 4, ' ');
        AnexarCentavos(l, t.ValorMoraJuros, 13, t);
        l += t.DataDesconto.isValid() ? DDMMAA(t.DataDesconto) : QStringLiteral("000000");
        AnexarCentavos(l, t.ValorDesconto, 13, t);
        AnexarCentavos(l, t.ValorIOF, 13, t);
        AnexarCentavos(l, t.ValorAbatimento, 13, t);
        l += inscricao400(t.Sacado.TipoInscricao);
        AnexarCampo(l, t.Sacado.NumeroCPFCGC, 14);
        AnexarCampoEsquerda(l, t.Sacado.Nome, 30);
        AnexarRepetido(l, 10, ' ');
        AnexarCampoEsquerda(l, enderecoSacado(t.Sacado), 40);
        AnexarCampoEsquerda(l, t.Sacado.Endereco.Bairro, 12);
        AnexarCampoEsquerdaZeros(l, t.Sacado.Endereco.CEP, 8);
        AnexarCampoEsquerda(l, t.Sacado.Endereco.Cidade, 15);
        AnexarCampoBrancos(l, t.Sacado.Endereco.Estado, 2);
        AnexarRepetido(l, 43, ' ');
        // Sequence i + 2: the header is record 1, so the first title is record 2.
        AnexarCampo(l, QString::number(i + 2), 6);
        Remessa << l;
    }
    // 1 + 393 + 6 = 400 characters. The count includes the header and the trailer, e.g. 5 for
    // three titles.
    Remessa << QLatin1Char('9') + QString(393, QLatin1Char(' ')) +
                   Campo(QString::number(ACobranca.Titulos.Count() + 2), 6);
    return true;
}

// Checks the header's fixed text and bank code, then requires each line between the header and the
// last line to be 400 wide. A title is built only from a line whose first character is '1', and
// the last line is never read as a record. Titulos is cleared on entry, so a refused file leaves
// the collection empty.
bool LerRetorno400Padrao(TgbCobranca& ACobranca, const QStringList& RetornoRecebido, const QString& codigo,
                         const QString& nome) {
    ACobranca.Titulos.Clear();
    const QStringList Retorno = SemLinhasFinaisEmBranco(RetornoRecebido);
    if (Retorno.isEmpty()) throw EgbErro(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const LinhaRetorno h(Retorno, 0);
    if (h.Texto(1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw EgbErro(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    if (h.Texto(77, 3) != codigo)
        throw EgbErro(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigo, nome));
    h.ExigirLargura(400);

    const QString nomeCedente = h.Texto(47, 30).trimmed();
    // The date comes from columns 95–100 and the file number from 109–113 of the header. An unset
    // date gives an invalid QDate, and so an invalid DataArquivo.
    const QDate data = h.Data6(95);
    const int numero = static_cast<int>(h.Inteiro(109, 5));

    // Read whole before anything is kept: a bad line leaves the collection empty.
    TgbTituloList lidos;
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        const LinhaRetorno l(Retorno, i);
        l.ExigirLargura(400);
        if (l.Caractere(1) != QLatin1Char('1')) continue;
        // Each record fills a title of its own, handed to the list whole.
        auto novo = std::make_unique<TgbTitulo>();
        TgbTitulo& t = *novo;
        t.Cedente.Nome = nomeCedente;
        t.Cedente.ContaBancaria.Banco.setCodigo(codigo);
        const QString insc = l.Texto(2, 2);
        t.Cedente.TipoInscricao = insc == QLatin1String("01")   ? tiPessoaFisica
                                  : insc == QLatin1String("02") ? tiPessoaJuridica
                                                                : tiOutro;
        t.Cedente.NumeroCPFCGC = l.Texto(4, 14);
        t.Cedente.ContaBancaria.CodigoAgencia = l.Texto(18, 4);
        t.Cedente.ContaBancaria.NumeroConta = l.Texto(24, 5);
        // Account number and cedente code come from the same columns 24–28, and the account digit
        // and code digit both come from column 29.
        t.Cedente.CodigoCedente = l.Texto(24, 5);
        t.Cedente.ContaBancaria.DigitoConta = l.Texto(29, 1);
        t.Cedente.DigitoCodigoCedente = l.Texto(29, 1);
        t.SeuNumero = l.Texto(38, 25);
        t.NossoNumero = l.Texto(63, 8);
        t.Carteira = l.Texto(83, 3);
        // Only the occurrence code, the amounts and the credit date are converted and can refuse
        // the line. Text fields other than the cedente name are kept untrimmed, as read.
        t.TipoOcorrencia = ocorrenciaLida400Padrao(l.Inteiro(109, 2));
        t.ValorDocumento = l.Valor(153, 13);
        t.EspecieDocumento = especieLida400(l, 174);
        t.ValorDespesaCobranca = l.Valor(176, 13);
        t.ValorIOF = l.Valor(215, 13);
        t.ValorAbatimento = l.Valor(228, 13);
        t.ValorDesconto = l.Valor(241, 13);
        t.ValorMoraJuros = l.Valor(267, 13);
        t.ValorOutrosCreditos = l.Valor(280, 13);
        t.DataCredito = l.Data6(296);
        t.Sacado.Nome = l.Texto(325, 30);
        t.Sacado.TipoInscricao = tiOutro;
        lidos.Insert(lidos.Count(), std::move(novo));
    }
    // The file date is stored as midnight UTC. Collection fields change only here, after every
    // record has been read.
    ACobranca.DataArquivo = QDateTime(data, QTime(0, 0), Qt::UTC);
    ACobranca.NumeroArquivo = numero;
    ACobranca.Titulos = std::move(lidos);
    return true;
}

} // namespace brexa::bankslips::cnab
