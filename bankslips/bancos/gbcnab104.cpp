/*
 * Writes and reads the remittance and return files of bank 104 in its 240-column and 400-column
 * layouts. GerarRemessa104 picks the writer from the collection's LayoutArquivo. LerRetorno104
 * picks the reader from the width of the file's first line and records the layout it found. The
 * writers use the shared field appenders and the date and cent formats, with this bank's own code
 * tables for occurrence, issuer, kind and inscription; the readers map the bank's codes back to
 * occurrences through LinhaRetorno. Both readers build titles in a local list and move it into the
 * collection only after the whole file reads, so a refusal leaves Titulos empty.
 */
#include "bankslips/bancos/gbcnab.h"

namespace brexa::bankslips::cnab {

using namespace regras;

namespace {

// Built once on first use and returned by reference; each bank check in this file compares against
// it.
const QString& codigo104() {
    static const QString c = QStringLiteral("104");
    return c;
}

const QString& nome104() {
    static const QString n = QStringLiteral("Caixa Econ. Federal");
    return n;
}

QString brancos104(int n) {
    return QString(n, QLatin1Char(' '));
}

QString zeros104(int n) {
    return QString(n, QLatin1Char('0'));
}

// The decimal digits of v, given to Campo at width n.
QString numero104(qint64 v, int n) {
    return Campo(QString::number(v), n);
}

// The cedente's and the payer's inscription codes differ only for types other than the two named:
// "3" for the cedente and "9" for the payer.
QString inscricaoCedente240(TTipoInscricao t) {
    return t == tiPessoaFisica ? QStringLiteral("1") : t == tiPessoaJuridica ? QStringLiteral("2") : QStringLiteral("3");
}

QString inscricaoSacado240(TTipoInscricao t) {
    return t == tiPessoaFisica ? QStringLiteral("1") : t == tiPessoaJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

// Two digits for the 400 layout; types other than the two named give "03".
QString inscricao400Caixa(TTipoInscricao t) {
    return t == tiPessoaFisica ? QStringLiteral("01") : t == tiPessoaJuridica ? QStringLiteral("02") : QStringLiteral("03");
}

// One check character, from M11 with 9, over the agency at width 5 and the account at width 12.
// The file header, the lot header and each P segment write it right after the account digit.
QString digitoAgenciaConta104(const TgbContaBancaria& c) {
    return M11(Campo(c.CodigoAgencia, 5) + Campo(c.NumeroConta, 12), 9);
}

// Pads the title's bank code to three characters through Campo before comparing, the same width
// the records write.
void exigirBanco104NoTitulo(const TgbTitulo& t) {
    if (Campo(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != codigo104())
        throw EgbErro(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                          .arg(t.NossoNumero, codigo104(), nome104()));
}

// toRemessaDispensarJuros and toRemessaAlterarNomeEnderecoSacado both go out as "31"; occurrences
// not listed refuse the title.
QString movimento240(const TgbTitulo& t) {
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
    case toRemessaConcederDesconto:
        return QStringLiteral("07");
    case toRemessaCancelarDesconto:
        return QStringLiteral("08");
    case toRemessaProtestar:
        return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto:
        return QStringLiteral("10");
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado:
        return QStringLiteral("31");
    default:
        throw EgbErro(QStringLiteral("Ocorrência inválida em remessa - %1").arg(IdentificacaoTitulo(t)));
    }
}

// There is no default: a value outside the four listed leaves the switch and reaches the throw
// below.
QString emissao240(const TgbTitulo& t) {
    switch (t.EmissaoBoleto) {
    case ebBancoEmite:
        return QStringLiteral("11");
    case ebClienteEmite:
        return QStringLiteral("22");
    case ebBancoReemite:
        return QStringLiteral("41");
    case ebBancoNaoReemite:
        return QStringLiteral("52");
    }
    throw EgbErro(QStringLiteral("Identificação inválida de emissão de boleto em remessa - %1")
                      .arg(IdentificacaoTitulo(t)));
}

// One code per kind, unlike the 400 layout, where paired kinds share one; kinds not listed give
// "99".
QString especie240(TEspecieDocumento e) {
    switch (e) {
    case edCheque:
        return QStringLiteral("01");
    case edDuplicataMercantil:
        return QStringLiteral("02");
    case edDuplicataMercantialIndicacao:
        return QStringLiteral("03");
    case edDuplicataServico:
        return QStringLiteral("04");
    case edDuplicataServicoIndicacao:
        return QStringLiteral("05");
    case edDuplicataRural:
        return QStringLiteral("06");
    case edLetraCambio:
        return QStringLiteral("07");
    case edNotaCreditoComercial:
        return QStringLiteral("08");
    case edNotaCreditoExportacao:
        return QStringLiteral("09");
    case edNotaCreditoIndustrial:
        return QStringLiteral("10");
    case edNotaCreditoRural:
        return QStringLiteral("11");
    case edNotaPromissoria:
        return QStringLiteral("12");
    case edNotaPromissoriaRural:
        return QStringLiteral("13");
    case edTriplicataMercantil:
        return QStringLiteral("14");
    case edTriplicataServico:
        return QStringLiteral("15");
    case edNotaSeguro:
        return QStringLiteral("16");
    case edRecibo:
        return QStringLiteral("17");
    case edFatura:
        return QStringLiteral("18");
    case edNotaDebito:
        return QStringLiteral("19");
    case edApoliceSeguro:
        return QStringLiteral("20");
    case edMensalidadeEscolar:
        return QStringLiteral("21");
    case edParcelaConsorcio:
        return QStringLiteral("22");
    default:
        return QStringLiteral("99");
    }
}

// Days from the due date to a later date, in a field of `digitos` digits: a count the field cannot
// hold is refused rather than cut to its right digits, which would name another date.
QString prazo240(const TgbTitulo& t, const QDate& ate, int digitos, const QString& oQue) {
    // The day count is positive, since callers pass only a date after the due date. Example with a
    // 2-digit field: due 10 March and protest 15 March gives 5. A protest 120 days later gives
    // "120", which has three digits and is refused, with the maximum shown as "99".
    const qint64 dias = t.DataVencimento.daysTo(ate);
    const QString texto = QString::number(dias);
    if (texto.size() > digitos)
        throw EgbErro(QStringLiteral("Prazo de %1 de %2 dias acima do máximo de %3 dias do arquivo remessa - %4")
                          .arg(oQue)
                          .arg(dias)
                          .arg(QString(digitos, QLatin1Char('9')))
                          .arg(IdentificacaoTitulo(t)));
    return Campo(texto, digitos);
}

// Street, number and complement joined by single spaces; empty parts still leave their spaces.
QString enderecoSacado104(const TgbPessoa& p) {
    const TgbEndereco& e = p.Endereco;
    return e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento;
}

// The payer's name, address, district (in a field of `larguraBairro`), CEP, city and state, as
// both layouts of the bank write them.
void anexarSacado104(QString& l, const TgbPessoa& s, int larguraBairro) {
    AnexarCampoEsquerda(l, s.Nome, 40);
    AnexarCampoEsquerda(l, enderecoSacado104(s), 40);
    AnexarCampoEsquerda(l, s.Endereco.Bairro, larguraBairro);
    AnexarCampoEsquerdaZeros(l, s.Endereco.CEP, 8);
    AnexarCampoEsquerda(l, s.Endereco.Cidade, 15);
    AnexarCampoBrancos(l, s.Endereco.Estado, 2);
}

// Emits, in order, the file header, a lot header, a P and a Q segment per title, the lot trailer
// and the file trailer. Each record is 240 wide when each field is written at its width. The first
// title is checked for its bank and supplies the cedente and account of both headers, and each
// title is checked again in the loop. An empty collection or an unset file date is refused, and
// Remessa keeps the records written before any refusal.
bool gerarRemessa240(TgbCobranca& ACobranca, QStringList& Remessa) {
    Remessa.clear();
    if (ACobranca.Titulos.Count() == 0) throw EgbErro(QStringLiteral("Não há títulos para gerar remessa"));
    const TgbTitulo& primeiro = ACobranca.Titulos[0];
    exigirBanco104NoTitulo(primeiro);
    if (!ACobranca.DataArquivo.isValid())
        throw EgbErro(QStringLiteral("A data do arquivo remessa não foi informada"));
    const TgbCedente& ced = primeiro.Cedente;
    const TgbContaBancaria& contaH = ced.ContaBancaria;
    const QDate dataArquivo = ACobranca.DataArquivo.date();
    const QTime horaArquivo = ACobranca.DataArquivo.time();

    QString h;
    h.reserve(240);
    // Column 8 gets "0", the same character lerRetorno240 requires at column 8 of a return header.
    h += codigo104() + QStringLiteral("0000") + QStringLiteral("0") + brancos104(9);
    h += inscricaoCedente240(ced.TipoInscricao) + Campo(ced.NumeroCPFCGC, 14) + Campo(ced.CodigoCedente, 16);
    h += brancos104(4) + Campo(contaH.CodigoAgencia, 5) + Campo(contaH.DigitoAgencia, 1);
    h += Campo(contaH.NumeroConta, 12) + Campo(contaH.DigitoConta, 1) + digitoAgenciaConta104(contaH);
    h += CampoEsquerda(ced.Nome, 30) + CampoEsquerda(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30);
    // Column 143 gets "1" here; a return header carries "2" there, which lerRetorno240 requires.
    // The date (ddmmyyyy) and the time (HHmmss) both come from the same DataArquivo.
    h += brancos104(10) + QStringLiteral("1") + DDMMAAAA(dataArquivo) + horaArquivo.toString(QStringLiteral("HHmmss"));
    h += numero104(ACobranca.NumeroArquivo, 6) + QStringLiteral("030") + zeros104(5) + brancos104(20);
    // Only a test remittance writes "REMESSA-TESTE" in these 20 characters; any other writes
    // blanks, so the header width stays the same.
    h += ACobranca.TipoMovimento == tmRemessaTeste ? CampoEsquerda(QStringLiteral("REMESSA-TESTE"), 20)
                                                   : brancos104(20);
    h += brancos104(29);
    Remessa << h;

    QString lote;
    lote.reserve(240);
    // "R" goes in column 9 here, where a return lot header has "T01" in columns 9–11.
    lote += codigo104() + QStringLiteral("0001") + QStringLiteral("1") + QStringLiteral("R") + QStringLiteral("01") +
            QStringLiteral("00") + QStringLiteral("020") + brancos104(1);
    // The inscription number is 15 wide here, against 14 in the file header.
    lote += inscricaoCedente240(ced.TipoInscricao) + Campo(ced.NumeroCPFCGC, 15) + Campo(ced.CodigoCedente, 16);
    lote += brancos104(4) + Campo(contaH.CodigoAgencia, 5) + Campo(contaH.DigitoAgencia, 1);
    lote += Campo(contaH.NumeroConta, 12) + Campo(contaH.DigitoConta, 1) + digitoAgenciaConta104(contaH);
    lote += CampoEsquerda(ced.Nome, 30) + brancos104(40) + brancos104(40);
    // The file number goes in columns 184–191 and the date in 192–199, the columns lerRetorno240
    // reads from a return lot header.
    lote += numero104(ACobranca.NumeroArquivo, 8) + DDMMAAAA(dataArquivo) + brancos104(8) + brancos104(33);
    Remessa << lote;

    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        exigirBanco104NoTitulo(t);
        // Occurrence, issuer and due date are resolved before the P segment starts, so an invalid
        // one refuses the title before any field is appended.
        const QString movimento = movimento240(t);
        const QString emissao = emissao240(t);
        const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
        const QString vencimento = DDMMAAAAObrigatoria(t.DataVencimento, QStringLiteral("data de vencimento"), t);

        QString p;
        p.reserve(240);
        p += codigo104();
        p += QLatin1String("00013");
        // P and Q of title i get sequence numbers 2i + 1 and 2i + 2: title 0 has 1 and 2, title 1
        // has 3 and 4.
        AnexarCampo(p, QString::number(2 * i + 1), 5);
        p += QLatin1String("P ");
        p += movimento;
        AnexarCampo(p, conta.CodigoAgencia, 5);
        AnexarCampo(p, conta.DigitoAgencia, 1);
        AnexarCampo(p, conta.NumeroConta, 12);
        AnexarCampo(p, conta.DigitoConta, 1);
        p += digitoAgenciaConta104(conta);
        AnexarRepetido(p, 9, ' ');
        AnexarCampo(p, t.NossoNumero, 11);
        p += QLatin1String("111");
        p += emissao;
        AnexarCampo(p, t.SeuNumero, 11);
        AnexarRepetido(p, 4, ' ');
        p += vencimento;
        AnexarCentavos(p, t.ValorDocumento, 15, t);
        AnexarRepetido(p, 5, '0');
        AnexarRepetido(p, 1, ' ');
        p += especie240(t.EspecieDocumento);
        p += t.AceiteDocumento == adSim ? QLatin1Char('A') : QLatin1Char('N');
        p += DataDocumentoDDMMAAAA(t);
        // Each branch writes 24 characters (1 + 8 + 15), so the segment width does not depend on
        // whether interest is set. Code "1" is followed by the date and the amount; otherwise "4"
        // is followed by zeros. An unset DataMoraJuros writes the zero date.
        if (t.ValorMoraJuros.raw() > 0) {
            p += QLatin1Char('1');
            p += DDMMAAAA(t.DataMoraJuros);
            AnexarCentavos(p, t.ValorMoraJuros, 15, t);
        } else {
            p += QLatin1Char('4');
            AnexarRepetido(p, 8 + 15, '0');
        }
        // The discount follows the same 24-character rule, with all zeros when there is none.
        if (t.ValorDesconto.raw() > 0) {
            p += QLatin1Char('1');
            p += DDMMAAAA(t.DataDesconto);
            AnexarCentavos(p, t.ValorDesconto, 15, t);
        } else {
            AnexarRepetido(p, 1 + 8 + 15, '0');
        }
        AnexarCentavos(p, t.ValorIOF, 15, t);
        AnexarCentavos(p, t.ValorAbatimento, 15, t);
        AnexarCampoEsquerda(p, t.SeuNumero, 25);
        // For the protest, "1" plus a two-digit day count is written when the protest date is
        // after the due date, else the fixed "300"; both are three characters. The baixa below
        // does the same in four characters, with a three-digit count or "2000".
        if (t.DataProtesto.isValid() && t.DataProtesto > t.DataVencimento) {
            p += QLatin1Char('1');
            p += prazo240(t, t.DataProtesto, 2, QStringLiteral("protesto"));
        } else {
            p += QLatin1String("300");
        }
        if (t.DataBaixa.isValid() && t.DataBaixa > t.DataVencimento) {
            p += QLatin1Char('1');
            p += prazo240(t, t.DataBaixa, 3, QStringLiteral("baixa"));
        } else {
            p += QLatin1String("2000");
        }
        // "09" fills columns 228–229, and 11 blanks close the segment at 240.
        p += QLatin1String("09");
        AnexarRepetido(p, 10 + 1, ' ');
        Remessa << p;

        const TgbPessoa& s = t.Sacado;
        QString q;
        q.reserve(240);
        q += codigo104();
        q += QLatin1String("00013");
        AnexarCampo(q, QString::number(2 * i + 2), 5);
        q += QLatin1String("Q ");
        q += movimento;
        // Q repeats P's movement code and carries the payer: inscription code, number at 15, then
        // name, address, district at 15, CEP, city and state.
        q += inscricaoSacado240(s.TipoInscricao);
        AnexarCampo(q, s.NumeroCPFCGC, 15);
        anexarSacado104(q, s, 15);
        // 16 zeros fill columns 154–169, and 71 blanks fill 170–240.
        AnexarRepetido(q, 1 + 15, '0');
        AnexarRepetido(q, 40 + 3 + 20 + 8, ' ');
        Remessa << q;
    }

    QString tl;
    tl.reserve(240);
    tl += codigo104() + QStringLiteral("0001") + QStringLiteral("5") + brancos104(9);
    // Remessa.size() is taken before the trailer is appended: file header, lot header and 2n
    // segments, so 2 + 2n, e.g. 8 for three titles.
    tl += numero104(Remessa.size(), 6) + zeros104(6) + zeros104(17) + brancos104(23) + zeros104(6) + zeros104(17);
    tl += brancos104(31) + brancos104(117);
    Remessa << tl;

    QString tf;
    tf.reserve(240);
    tf += codigo104() + QStringLiteral("9999") + QStringLiteral("9") + brancos104(9) + QStringLiteral("000001");
    // Remessa.size() + 1 counts every record including this trailer: 2n + 4, e.g. 10 for three
    // titles. The "000001" before it is written fixed.
    tf += numero104(Remessa.size() + 1, 6) + brancos104(6) + brancos104(205);
    Remessa << tf;
    return true;
}

// Writes a 400-wide header, one detail per title and a trailer, numbered as in the 341 layout:
// header 1, title i at i + 2, and a trailer count of titles + 2. The header takes the first
// title's account, and each title's bank is checked against 104.
bool gerarRemessa400Caixa(TgbCobranca& ACobranca, QStringList& Remessa) {
    Remessa.clear();
    const TgbTitulo& primeiro = ACobranca.Titulos[0];
    const TgbContaBancaria& contaH = primeiro.Cedente.ContaBancaria;
    if (!ACobranca.DataArquivo.isValid())
        throw EgbErro(QStringLiteral("A data do arquivo remessa não foi informada"));
    // 400 characters in all, with the account at 11 and no "00" before it. The bank code lands in
    // columns 77–79, the date in 95–100 and the file number in 390–394, the columns
    // lerRetorno400Caixa reads from a return header.
    Remessa << QStringLiteral("01REMESSA01") + CampoEsquerda(QStringLiteral("COBRANCA"), 15) +
                   Campo(contaH.CodigoAgencia, 4) + Campo(contaH.NumeroConta, 11) +
                   CampoEsquerda(contaH.DigitoConta, 1) + brancos104(4) + CampoEsquerda(primeiro.Cedente.Nome, 30) +
                   Campo(contaH.Banco.Codigo(), 3) + CampoEsquerda(QStringLiteral("C ECON FEDERAL"), 15) +
                   DDMMAA(ACobranca.DataArquivo.date()) + brancos104(289) +
                   numero104(ACobranca.NumeroArquivo, 5) + QStringLiteral("000001");

    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
        if (Campo(conta.Banco.Codigo(), 3) != codigo104())
            throw EgbErro(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(codigo104(), nome104()));
        const TgbPessoa& s = t.Sacado;
        QString l;
        l.reserve(400);
        l += QLatin1Char('1');
        l += inscricao400Caixa(t.Cedente.TipoInscricao);
        AnexarCampo(l, t.Cedente.NumeroCPFCGC, 14);
        AnexarCampo(l, conta.CodigoAgencia, 4);
        AnexarCampo(l, conta.NumeroConta, 11);
        AnexarCampoEsquerda(l, conta.DigitoConta, 1);
        AnexarRepetido(l, 2, ' ');
        l += QLatin1String("00");
        AnexarCampoEsquerda(l, t.SeuNumero, 25);
        AnexarCampo(l, t.NossoNumero, 10);
        // The nosso número at width 10 is followed by the check digit the title computes, at width
        // 1.
        AnexarCampo(l, t.CalcularDigitoNossoNumero(), 1);
        AnexarRepetido(l, 3, ' ');
        // The instructions are joined by "\r\n" and passed to a single 30-character field.
        AnexarCampoEsquerda(l, t.Instrucoes.join(QStringLiteral("\r\n")), 30);
        AnexarCampo(l, t.Carteira, 2);
        l += QLatin1String("01");
        AnexarCampoEsquerda(l, t.SeuNumero, 10);
        l += DDMMAAObrigatoria(t.DataVencimento, QStringLiteral("data de vencimento"), t);
        AnexarCentavos(l, t.ValorDocumento, 13, t);
        AnexarCampo(l, conta.Banco.Codigo(), 3);
        AnexarRepetido(l, 5, '0');
        l += QLatin1String("09N");
        // Every detail of this layout goes out as an entry (occurrence 01), which the bank cannot
        // take without the document date, whatever the title's instruction.
        l += DDMMAAObrigatoria(t.DataDocumento, QStringLiteral("data do documento"), t);
        AnexarRepetido(l, 4, ' ');
        // 58 zeros cover the 13 + 6 + 13 + 13 + 13 amount and date fields; this detail writes them
        // as zeros whatever the title holds.
        AnexarRepetido(l, 13 + 6 + 13 + 13 + 13, '0');
        l += inscricao400Caixa(s.TipoInscricao);
        AnexarCampo(l, s.NumeroCPFCGC, 14);
        anexarSacado104(l, s, 12);
        AnexarRepetido(l, 6 + 10, '0');
        AnexarRepetido(l, 22, ' ');
        // A fixed "00001" is followed by the sequence i + 2.
        l += QLatin1String("00001");
        AnexarCampo(l, QString::number(i + 2), 6);
        Remessa << l;
    }
    // 1 + 393 + 6 = 400 characters; the count is titles + 2.
    Remessa << QStringLiteral("9") + brancos104(393) + numero104(ACobranca.Titulos.Count() + 2, 6);
    return true;
}

// Codes 3 and 30 both read as a refused registration, and 6 and 17 both read as settled; any code
// not listed reads as other occurrences.
TTipoOcorrencia ocorrencia240Lida(qint64 c) {
    switch (c) {
    case 2:
        return toRetornoRegistroConfirmado;
    case 3:
    case 30:
        return toRetornoRegistroRecusado;
    case 6:
    case 17:
        return toRetornoLiquidado;
    case 9:
        return toRetornoBaixado;
    case 12:
        return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13:
        return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14:
        return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19:
        return toRetornoRecebimentoInstrucaoProtestar;
    case 20:
        return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23:
        return toRetornoEncaminhadoACartorio;
    case 24:
        return toRetornoRetiradoDeCartorio;
    case 25:
        return toRetornoProtestado;
    case 26:
        return toRetornoComandoRecusado;
    case 27:
        return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28:
        return toRetornoDebitoTarifas;
    case 36:
        return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37:
        return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43:
        return toRetornoProtestoOuSustacaoEstornado;
    case 44:
        return toRetornoBaixaOuLiquidacaoEstornada;
    case 45:
        return toRetornoDadosAlterados;
    default:
        return toRetornoOutrasOcorrencias;
    }
}

// Codes 6 to 12 and 30 read as data altered: 8 gives toRetornoDadosAlterados, while 15 gives
// toRetornoOutrasOcorrencias. Code 99 reads as a refused registration.
TTipoOcorrencia ocorrencia400Caixa(qint64 c) {
    switch (c) {
    case 1:
        return toRetornoRegistroConfirmado;
    case 2:
    case 23:
    case 24:
        return toRetornoBaixado;
    case 3:
        return toRetornoAbatimentoConcedido;
    case 4:
        return toRetornoAbatimentoCancelado;
    case 5:
        return toRetornoVencimentoAlterado;
    case 20:
        return toRetornoTituloEmSer;
    case 21:
    case 22:
        return toRetornoLiquidado;
    case 25:
        return toRetornoProtestado;
    case 26:
        return toRetornoEncaminhadoACartorio;
    case 27:
        return toRetornoProtestoSustado;
    case 28:
    case 29:
        return toRetornoProtestoOuSustacaoEstornado;
    case 31:
    case 32:
        return toRetornoDebitoTarifas;
    case 33:
        return toRetornoBaixaOuLiquidacaoEstornada;
    case 99:
        return toRetornoRegistroRecusado;
    default:
        if ((c >= 6 && c <= 12) || c == 30) return toRetornoDadosAlterados;
        return toRetornoOutrasOcorrencias;
    }
}

// '1' and '2' name the two types. A blank or any other character, including a null QChar past the
// end of the line, reads as tiOutro.
TTipoInscricao inscricaoLida240(QChar c) {
    return c == QLatin1Char('1') ? tiPessoaFisica : c == QLatin1Char('2') ? tiPessoaJuridica : tiOutro;
}

// Expects a file header, a lot header, T/U pairs and two closing records. The file header's checks
// run in order: return mark '2' at column 143, then the bank code, then '0' at column 8. The lot
// header must be 240 wide with "T01" at columns 9–11. The cedente is read once from the file
// header and copied into each title.
bool lerRetorno240(TgbCobranca& ACobranca, const QStringList& RetornoRecebido) {
    ACobranca.Titulos.Clear();
    const QStringList Retorno = SemLinhasFinaisEmBranco(RetornoRecebido);
    if (Retorno.isEmpty()) throw EgbErro(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    // Width is checked on the first line before any field is read. LayoutArquivo is set even when
    // the check fails, so after the throw the collection holds laOutro.
    if (Retorno.at(0).size() != 240) {
        ACobranca.LayoutArquivo = laOutro;
        throw EgbErro(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes")
                          .arg(Retorno.at(0).size()));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    const LinhaRetorno h(Retorno, 0);
    if (h.Caractere(143) != QLatin1Char('2'))
        throw EgbErro(ACobranca.NomeArquivo +
                      QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (h.Texto(1, 3) != codigo104())
        throw EgbErro(
            QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigo104(), nome104()));
    if (h.Caractere(8) != QLatin1Char('0'))
        throw EgbErro(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    // A file holding only a header has no lot header to read and is refused.
    if (Retorno.size() < 2) throw EgbErro(QStringLiteral("Este não é um lote de retorno de cobrança"));
    const LinhaRetorno lote(Retorno, 1);
    lote.ExigirLargura(240);
    if (lote.Texto(9, 3) != QLatin1String("T01")) throw EgbErro(QStringLiteral("Este não é um lote de retorno de cobrança"));

    TgbCedente cedente;
    cedente.TipoInscricao = inscricaoLida240(h.Caractere(18));
    cedente.NumeroCPFCGC = h.Texto(19, 14);
    cedente.CodigoCedente = h.Texto(33, 16);
    cedente.ContaBancaria.CodigoAgencia = h.Texto(53, 5);
    cedente.ContaBancaria.DigitoAgencia = h.Texto(58, 1);
    cedente.ContaBancaria.NumeroConta = h.Texto(59, 12);
    cedente.ContaBancaria.DigitoConta = h.Texto(71, 1);
    cedente.Nome = h.Texto(73, 30).trimmed();
    cedente.ContaBancaria.Banco.setCodigo(codigo104());
    // The date comes from columns 192–199 and the file number from 184–191 of the lot header,
    // where gerarRemessa240 writes them.
    const QDate data = lote.Data8(192);
    const int numero = static_cast<int>(lote.Inteiro(184, 8));

    // Each segment T starts a title of its own and the U right after it completes it: the two are
    // one title, so a T without its U or a U without its T (amounts or a credit date that would be
    // lost or left at zero) stops the reading naming the line. A segment of another kind is passed
    // over. Nothing is kept until the whole file reads.
    TgbTituloList lidos;
    const QString tSemU = QStringLiteral("segmento T sem o segmento U do seu título");
    // fim excludes the last two lines, the lot and file trailers. Example with 8 lines: 0 is the
    // header, 1 the lot header, 2–5 the segments, and 6 and 7 the trailers; fim = 6 and i runs
    // from 2 to 5.
    const int fim = static_cast<int>(Retorno.size()) - 2;
    for (int i = 2; i < fim; ++i) {
        const LinhaRetorno l(Retorno, i);
        l.ExigirLargura(240);
        // A U met here has no T before it, since each T consumes its U through ++i below. A
        // segment that is neither T nor U is skipped.
        if (l.Caractere(14) == QLatin1Char('U')) l.Recusar(QStringLiteral("segmento U sem o segmento T do seu título"));
        if (l.Caractere(14) != QLatin1Char('T')) continue;
        // The U must lie before fim: with fim = 6, a T at 5 would pair with the lot trailer, so it
        // is refused.
        if (i + 1 >= fim) l.Recusar(tSemU);
        const LinhaRetorno u(Retorno, i + 1);
        u.ExigirLargura(240);
        // The refusal names the T's line, not the line found where the U should be.
        if (u.Caractere(14) != QLatin1Char('U')) l.Recusar(tSemU);
        // Each pair fills a title of its own, handed to the list whole.
        auto novo = std::make_unique<TgbTitulo>();
        TgbTitulo& t = *novo;
        // Each title gets its own copy of the cedente read from the header.
        t.Cedente.Assign(cedente);
        // Segment T gives the occurrence, the numbers, the due date, the face value, the payer and
        // the fees; U gives the other amounts and the credit date.
        t.TipoOcorrencia = ocorrencia240Lida(l.Inteiro(16, 2));
        t.NossoNumero = l.Texto(47, 10);
        t.SeuNumero = l.Texto(59, 11);
        t.DataVencimento = l.Data8(74);
        t.ValorDocumento = l.Valor(82, 15);
        t.Sacado.TipoInscricao = inscricaoLida240(l.Caractere(133));
        t.Sacado.NumeroCPFCGC = l.Texto(134, 15);
        t.Sacado.Nome = l.Texto(149, 40).trimmed();
        t.ValorDespesaCobranca = l.Valor(199, 15);
        t.MotivoRejeicaoComando = l.Texto(214, 10);
        t.ValorMoraJuros = u.Valor(18, 15);
        t.ValorDesconto = u.Valor(33, 15);
        t.ValorAbatimento = u.Valor(48, 15);
        t.ValorIOF = u.Valor(63, 15);
        t.ValorOutrasDespesas = u.Valor(108, 15);
        t.ValorOutrosCreditos = u.Valor(123, 15);
        t.DataCredito = u.Data8(146);
        // Skips the U just consumed, so the next iteration starts on the segment after the pair.
        ++i;
        lidos.Insert(lidos.Count(), std::move(novo));
    }
    // The file date is stored as midnight UTC. Collection fields change only here, after every
    // pair has been read.
    ACobranca.DataArquivo = QDateTime(data, QTime(0, 0), Qt::UTC);
    ACobranca.NumeroArquivo = numero;
    ACobranca.Titulos = std::move(lidos);
    return true;
}

// Same shape as LerRetorno400Padrao with this bank's columns. The first line's width is checked
// first, then the header text and the bank code at 77–79. Each line between the header and the
// last line must be 400 wide, and titles come only from lines starting with '1'.
bool lerRetorno400Caixa(TgbCobranca& ACobranca, const QStringList& RetornoRecebido) {
    ACobranca.Titulos.Clear();
    const QStringList Retorno = SemLinhasFinaisEmBranco(RetornoRecebido);
    if (Retorno.isEmpty()) throw EgbErro(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    if (Retorno.at(0).size() != 400) {
        ACobranca.LayoutArquivo = laOutro;
        throw EgbErro(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes")
                          .arg(Retorno.at(0).size()));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    const LinhaRetorno h(Retorno, 0);
    if (h.Texto(1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw EgbErro(ACobranca.NomeArquivo +
                      QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    if (h.Texto(77, 3) != codigo104())
        throw EgbErro(
            QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(codigo104(), nome104()));
    const QString nomeCedente = h.Texto(47, 30).trimmed();
    const QDate data = h.Data6(95);
    // The file number comes from columns 390–394, where gerarRemessa400Caixa writes it in a
    // remittance header.
    const int numero = static_cast<int>(h.Inteiro(390, 5));

    TgbTituloList lidos;
    for (int i = 1; i < Retorno.size() - 1; ++i) {
        const LinhaRetorno l(Retorno, i);
        l.ExigirLargura(400);
        // Lines of other record types are skipped, but only after their width has been checked.
        if (l.Caractere(1) != QLatin1Char('1')) continue;
        // Each record fills a title of its own, handed to the list whole.
        auto novo = std::make_unique<TgbTitulo>();
        TgbTitulo& t = *novo;
        t.Cedente.Nome = nomeCedente;
        t.Cedente.ContaBancaria.Banco.setCodigo(codigo104());
        const QString insc = l.Texto(2, 2);
        t.Cedente.TipoInscricao = insc == QLatin1String("01")   ? tiPessoaFisica
                                  : insc == QLatin1String("02") ? tiPessoaJuridica
                                                                : tiOutro;
        t.Cedente.NumeroCPFCGC = l.Texto(4, 14);
        t.Cedente.ContaBancaria.CodigoAgencia = l.Texto(18, 4);
        t.Cedente.ContaBancaria.NumeroConta = l.Texto(22, 11);
        t.Cedente.ContaBancaria.DigitoConta = l.Texto(33, 1);
        t.SeuNumero = l.Texto(38, 25);
        t.NossoNumero = l.Texto(63, 10);
        // The occurrence and MotivoRejeicaoComando both come from columns 80–82, one as the mapped
        // code and the other as the raw text.
        t.TipoOcorrencia = ocorrencia400Caixa(l.Inteiro(80, 3));
        t.MotivoRejeicaoComando = l.Texto(80, 3);
        t.Carteira = l.Texto(107, 2);
        t.ValorDocumento = l.Valor(153, 13);
        t.ValorDespesaCobranca = l.Valor(176, 13);
        t.ValorIOF = l.Valor(215, 13);
        t.ValorAbatimento = l.Valor(228, 13);
        t.ValorDesconto = l.Valor(241, 13);
        t.ValorMoraJuros = l.Valor(267, 13);
        t.ValorOutrosCreditos = l.Valor(280, 13);
        t.DataCredito = l.Data6(294);
        t.Sacado.Nome = l.Texto(325, 30);
        lidos.Insert(lidos.Count(), std::move(novo));
    }
    ACobranca.DataArquivo = QDateTime(data, QTime(0, 0), Qt::UTC);
    ACobranca.NumeroArquivo = numero;
    ACobranca.Titulos = std::move(lidos);
    return true;
}

} // namespace

// Only the two layouts are written; any other LayoutArquivo returns false and leaves Remessa
// untouched.
bool GerarRemessa104(TgbCobranca& ACobranca, QStringList& Remessa) {
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240:
        return gerarRemessa240(ACobranca, Remessa);
    case laCNAB400:
        return gerarRemessa400Caixa(ACobranca, Remessa);
    default:
        return false;
    }
}

// The first line's width picks the reader, 240 or 400, and LayoutArquivo is set before that reader
// runs. Any other width sets laOutro and is refused. Trailing blank lines are dropped before the
// width is taken, so a final empty line cannot decide the layout.
bool LerRetorno104(TgbCobranca& ACobranca, const QStringList& RetornoRecebido) {
    ACobranca.Titulos.Clear();
    const QStringList Retorno = SemLinhasFinaisEmBranco(RetornoRecebido);
    if (Retorno.isEmpty()) throw EgbErro(QStringLiteral("O retorno está vazio. Não há dados para processar"));
    const qsizetype largura = Retorno.at(0).size();
    if (largura == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return lerRetorno240(ACobranca, Retorno);
    }
    if (largura == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return lerRetorno400Caixa(ACobranca, Retorno);
    }
    ACobranca.LayoutArquivo = laOutro;
    throw EgbErro(QStringLiteral("Tamanho de registro inválido: %1").arg(largura));
}

} // namespace brexa::bankslips::cnab
