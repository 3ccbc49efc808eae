/*
 * Pure slip-generation rules: each function turns already-read values (nosso-número range,
 * operation and screen context, title flags, bank code, cedent code, observation text) into a
 * text, a list of lines or a small result struct, with no database access here. User-facing texts
 * are translated under two contexts through the helpers below. FormataCodigoNumerico is the only
 * code here that raises, and CodigoCedenteDoBanco relies on it, so a non-numeric cedent code stops
 * that function with an EgbErro.
 */
#include "bankslips/geracao/RegrasBoleto.h"

#include "bankslips/engine/gbrotinas.h"
#include "db/format.h"

#include <QCoreApplication>

namespace brexa::bankslips {

namespace {

// The context passed here must match the one in each QT_TRANSLATE_NOOP that feeds it. The macro
// only marks the text for extraction, and the lookup happens at run time with this context.
QString trFaixa(const char* texto) {
    return QCoreApplication::translate("VerificaFaixaNossoNumero", texto);
}

QString trGeracao(const char* texto) {
    return QCoreApplication::translate("GerarBoleto", texto);
}

// Carriage return (13) separates the lines of the range message instead of "\n".
const QChar quebraLinhaFaixa = QChar(13);

} // namespace

// With no range end, the default decision is returned untouched. Example with end 100: number 99
// gives next 100, so "ended" is shown with Esgotada false; number 100 gives next 101, so Esgotada
// is true. Number 95 with QuantidadeRestaMsg 10 and FlagMensagem 1 gives 105 ≥ 100, so "ending" is
// shown.
DecisaoFaixaNossoNumero DecideFaixaNossoNumero(const DadosFaixaNossoNumero& dados) {
    DecisaoFaixaNossoNumero decisao;
    if (!dados.NossoNumeroFim) return decisao;
    const db::Decimal proximo = dados.NumeroBoleto + db::Decimal(1);
    const db::Decimal& fim = *dados.NossoNumeroFim;
    const bool porBanco = dados.TipoNumeracao == QLatin1String("B");
    QString abertura;
    // Reaching the end exactly still produces the "ended" text, but Esgotada is set only once the
    // next number passes the end.
    if (fim <= proximo) {
        decisao.Esgotada = proximo > fim;
        abertura = porBanco ? trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", "A faixa de nosso-número acabou!"))
                            : trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", "A faixa de nosso-número da conta corrente %1 acabou!")).arg(dados.NomeConta);
    } else if (dados.NumeroBoleto + dados.QuantidadeRestaMsg >= fim && dados.FlagMensagem == 1) {
        abertura = porBanco ? trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", "A faixa de nosso-número atual está acabando!!"))
                            : trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", "A faixa de nosso-número atual da conta corrente %1 está acabando!!"))
                                  .arg(dados.NomeConta);
    } else {
        // Neither case applies, so there is no message and nothing is exhausted.
        return decisao;
    }
    // Message shape: the opening, a "Nosso-Número" heading, the next number (normalized, so no
    // trailing zeros), the limit as the caller's text, a blank line, then the request to contact
    // the bank.
    decisao.Mensagem = abertura + quebraLinhaFaixa + trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", "Nosso-Número: ")) + quebraLinhaFaixa +
                       trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", " Atual  -> ")) + proximo.normalized().toString() + quebraLinhaFaixa +
                       trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", " Limite -> ")) + dados.NossoNumeroFimTexto + quebraLinhaFaixa + quebraLinhaFaixa +
                       trFaixa(QT_TRANSLATE_NOOP("VerificaFaixaNossoNumero", "Entre em contato com o Banco %1, para obter uma nova faixa.")).arg(dados.NomeBanco);
    return decisao;
}

// The first pair comes only when every context flag holds and the operation is opVisualizar;
// otherwise the operation alone picks between the other two pairs.
OrigemOperacao LetrasOperacao(TOperacaoBoleto operacao, const ContextoManager& contexto) {
    if (contexto.Existe && contexto.Mostrando && contexto.AbaNFSeVisivel && operacao == opVisualizar)
        return {QStringLiteral("M"), QStringLiteral("I")};
    if (operacao == opVisualizar) return {QStringLiteral("A"), QStringLiteral("I")};
    return {QStringLiteral("A"), QStringLiteral("N")};
}

// Needs the context to exist and be showing, and at least one of the two tabs visible.
bool UsaTemplateAvulso(const ContextoManager& contexto) {
    return contexto.Existe && contexto.Mostrando && (contexto.AbaNFeVisivel || contexto.AbaNFSeVisivel);
}

// The branches are checked in order, so the first rule wins even when enviaApenasSeNaoExistir is
// set; that branch leaves Imprime as it was. A value other than 0 or 1 returns the earlier flags
// unchanged, unless the first branch applied.
FlagsTitulo FlagsDoTitulo(const FlagsTitulo& anterior, const QString& origem, bool enviar,
                          int naoEmiteBoletoFaturamento, int enviaApenasSeNaoExistir, bool armazenado) {
    FlagsTitulo f = anterior;
    if (origem == QLatin1String("A") && enviar && naoEmiteBoletoFaturamento == 1) {
        f.Envia = false;
        f.Lista = false;
    } else if (enviaApenasSeNaoExistir == 1) {
        f.Lista = f.Imprime = !armazenado;
        f.Envia = enviar;
    } else if (enviaApenasSeNaoExistir == 0) {
        f.Lista = f.Imprime = true;
        f.Envia = enviar;
    }
    return f;
}

// A null or empty print wallet takes bank-specific defaults, falling back to `carteira`. A filled
// one is replaced only for 741, and for 399 only when tipoCobrancaCarteira is 0. Example: 399,
// registered, type 1, print wallet "X" gives "X".
QString CarteiraBoleto(const QVariant& carteiraImpressao, int banco, const QString& metodoFaturamento,
                       int cobrancaRegistrada, int tipoCobrancaCarteira, const QString& carteira) {
    if (carteiraImpressao.isNull() || carteiraImpressao.toString().isEmpty()) {
        if (banco == 453) return QStringLiteral("CS-46");
        if (banco == 422 && metodoFaturamento == QLatin1String("METODO_H")) return QStringLiteral("02");
        if (banco == 399 && cobrancaRegistrada == 1) return QStringLiteral("CSB");
        if (banco == 399) return QStringLiteral("CNR");
        if (banco == 741) return QStringLiteral("19");
        return carteira;
    }
    if (banco == 741) return QStringLiteral("19");
    if (banco == 399 && cobrancaRegistrada == 1 && tipoCobrancaCarteira == 0) return QStringLiteral("CSB");
    if (banco == 399 && cobrancaRegistrada == 0 && tipoCobrancaCarteira == 0) return QStringLiteral("CNR");
    return carteiraImpressao.toString();
}

// The trimmed code is parsed as an unsigned number and zero-padded. "  0123 " with width 9 gives
// "000000123". Empty text gives `largura` zeros. A number longer than the width is kept whole, not
// cut.
QString FormataCodigoNumerico(const QString& codigo, int largura) {
    const QString texto = codigo.trimmed();
    if (texto.isEmpty()) return QString(largura, QLatin1Char('0'));
    bool ok = false;
    const qulonglong numero = texto.toULongLong(&ok);
    if (!ok)
        throw EgbErro(trGeracao(QT_TRANSLATE_NOOP("GerarBoleto", "O código do cedente \"%1\" não é um número.")).arg(texto));
    return QString::number(numero).rightJustified(largura, QLatin1Char('0'));
}

// The length checks for 33 and 104 use the untrimmed code as given, so surrounding spaces change
// which branch is taken. Bank 224 reads its third value from the same operation field as bank 707,
// not from CodigoEmpresaBanco.
CodigoCedenteBoleto CodigoCedenteDoBanco(const DadosCedenteBoleto& d) {
    CodigoCedenteBoleto c;
    if (d.Banco == 707) {
        c = {FormataCodigoNumerico(d.CodigoCedenteDaycoval, 9), d.DigitoCedenteDaycoval, d.OperacaoDaycoval};
    } else if (d.Banco == 224) {
        c = {FormataCodigoNumerico(d.CodigoCedente, 9), d.DigitoCedente, d.OperacaoDaycoval};
    } else if (d.Banco == 33 && d.CodigoCedente.size() <= 7) {
        c = {FormataCodigoNumerico(d.CodigoCedente, 7), d.DigitoCedente, d.CodigoEmpresaBanco};
    } else {
        c = {FormataCodigoNumerico(d.CodigoCedente, 9), d.DigitoCedente, d.CodigoEmpresaBanco};
    }
    c.Cedente7posicoes = d.Banco == 104 && d.CodigoCedente.size() == 7;
    return c;
}

// Markers are matched case-insensitively. `troca` reports whether a marker was present, so the two
// Carrega flags are set even when the marker is replaced by an empty text. With
// gerarObsPadraoVariaveis 1 and a zero discount, or OpcaoValor other than 0, "<valor abatimento>"
// simply vanishes.
ObservacaoBoleto SubstituiMarcadores(const QString& observacao, const ValoresMarcadores& v,
                                     int gerarObsPadraoVariaveis, int opcaoValor) {
    const QString f2 = QStringLiteral("####0.00");
    const QString fm = QStringLiteral(",0.00");
    ObservacaoBoleto o;
    QString t = observacao;
    auto troca = [&t](const QString& marcador, const QString& valor) {
        if (!t.contains(marcador, Qt::CaseInsensitive)) return false;
        t.replace(marcador, valor, Qt::CaseInsensitive);
        return true;
    };
    troca(QStringLiteral("<numero nota>"), v.NumeroNota);
    troca(QStringLiteral("<numero pedido>"), v.NumeroPedido);
    troca(QStringLiteral("<codigo cliente>"), v.CodigoCliente);
    troca(QStringLiteral("<codigo agente>"), v.CodigoAgente);
    QString abatimento;
    if (gerarObsPadraoVariaveis != 1)
        abatimento = db::formatDecimal(fm, v.DescontoAbatimento);
    else if (v.DescontoAbatimento.sign() > 0 && opcaoValor == 0)
        abatimento = trGeracao(QT_TRANSLATE_NOOP("GerarBoleto", " Conceder Abatimento de R$%1 sobre o Valor do Título"))
                         .arg(db::formatDecimal(fm, v.DescontoAbatimento));
    // Setting this flag records that the observation already states the abatement value.
    if (troca(QStringLiteral("<valor abatimento>"), abatimento)) o.CarregaValorAbatimento = true;
    troca(QStringLiteral("<valor_multa>"), db::formatDecimal(f2, v.ValorMulta));
    QString protesto;
    if (gerarObsPadraoVariaveis != 1)
        protesto = db::decimalToText(v.DiasProtesto);
    else if (v.DiasProtesto.sign() > 0)
        protesto = trGeracao(QT_TRANSLATE_NOOP("GerarBoleto", "Sujeito a Protesto após %1 dias do Vencimento")).arg(db::decimalToText(v.DiasProtesto));
    // Likewise for protest days; LinhasDoMetodo skips its own protest sentence when the matching
    // field ObservacaoCarregaDiasProtesto is set.
    if (troca(QStringLiteral("<dias protesto>"), protesto)) o.CarregaDiasProtesto = true;
    troca(QStringLiteral("<valor multa>"), db::formatDecimal(f2, v.ValorMulta));
    troca(QStringLiteral("<multa>"), db::formatDecimal(f2, v.Multa));
    troca(QStringLiteral("<percentual multa>"), db::formatDecimal(f2, v.Multa));
    troca(QStringLiteral("<valor mora diaria>"), db::formatDecimal(f2, v.MoraDiaria));
    troca(QStringLiteral("<percentual mora diaria>"), db::formatDecimal(f2, v.PercentualMoraDiaria));
    troca(QStringLiteral("<valor desconto>"), db::formatDecimal(f2, v.ValorDesconto));
    troca(QStringLiteral("<percentual desconto>"), db::formatDecimal(f2, v.Desconto));
    const QString dataFormato = QStringLiteral("dd/MM/yyyy");
    // An invalid date replaces the marker with nothing rather than leaving it in the text.
    troca(QStringLiteral("<data desconto>"), v.DataDesconto.isValid() ? v.DataDesconto.toString(dataFormato) : QString());
    troca(QStringLiteral("<data protesto>"), v.DataProtesto.isValid() ? v.DataProtesto.toString(dataFormato) : QString());
    o.Texto = t;
    return o;
}

// Only one method branch runs. A method or bank that matches no branch returns no lines and Fatura
// unset.
LinhasMetodo LinhasDoMetodo(const DadosMetodo& d) {
    LinhasMetodo r;
    const QString branco = QStringLiteral("  ");
    const QString multaTexto = db::decimalToText(d.Multa);
    if (d.Metodo == QLatin1String("METODO_B") && d.EmpresaLocal == 1) {
        r.Linhas << branco;
        // The 300 limit is strict: a value of exactly 300 gets the 20-day sentence.
        r.Linhas << (d.Valor > db::Decimal(300) ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                                 : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"));
        r.Linhas << branco << QStringLiteral("C.N.P.J./CEDENTE - ") + d.CnpjCedente << branco;
        // Two extra blank lines keep the layout when no observation was added.
        if (!d.ObservacaoAdicionada) r.Linhas << branco << branco;
        r.Linhas << QStringLiteral("(") + d.CodigoClienteRepresentante + QStringLiteral(") (NF: ") + d.NotaSaida +
                        QStringLiteral(")");
    } else if (d.Metodo == QLatin1String("METODO_E") && !d.ObservacaoAdicionada) {
        if (d.Banco == 453) {
            r.Fatura = true;
            if (d.OpcaoValor != 2) r.Linhas << QStringLiteral("Apos o vencimento cobrar ") + multaTexto + QStringLiteral("%");
            r.Linhas << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (d.BancoCorrespondente != QLatin1String("320")) {
            r.Fatura = true;
            // Bank 1 is marked as invoice but gets no lines from this branch.
            if (d.Banco != 1) {
                if (d.OpcaoValor != 2)
                    r.Linhas << QStringLiteral("Apos o vencimento cobrar ") + multaTexto + QStringLiteral("%");
                r.Linhas << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
                if (!d.ObservacaoCarregaDiasProtesto)
                    r.Linhas << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (d.Metodo == QLatin1String("METODO_H") && d.Banco == 107) {
        // Example: MULTA 2 and VALOR 150 give 300 / 100 = 3.00 per day. OpcaoValor 2 suppresses
        // this line, but the credit notice is always added.
        r.Fatura = true;
        // MULTA is a percentage: the daily amount is VALOR x MULTA / 100.
        if (d.OpcaoValor != 2)
            r.Linhas << QStringLiteral("Após o vencimento cobrar R$") +
                            db::formatDecimal(QStringLiteral(",0.00"),
                                              db::Decimal::divide(d.Multa * d.Valor, db::Decimal(100), 6)) +
                            QStringLiteral(" diários, referentes a mora.");
        r.Linhas << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    return r;
}

QStringList LinhasValorAtualizado() {
    return {QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO."),
            QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.")};
}

// Always returns exactly eight lines, each at most 70 characters. A non-blank observation wins
// over `instrucoes`. Removing CR/LF joins lines without a space. Text beyond the eighth sentence
// is dropped, and a sentence longer than 70 is truncated, not wrapped.
QStringList OitoLinhasInstrucao(const QString& observacao, const QStringList& instrucoes) {
    QStringList linhas;
    if (!observacao.trimmed().isEmpty()) {
        QString texto = observacao;
        texto.remove(QLatin1Char('\r'));
        texto.remove(QLatin1Char('\n'));
        // A sentence ends at a "." that is not between two digits.
        auto fimFrase = [&texto](int de) {
            for (int i = de; i < texto.size(); ++i) {
                if (texto.at(i) != QLatin1Char('.')) continue;
                const bool entreDigitos = i > 0 && i + 1 < texto.size() && texto.at(i - 1).isDigit() &&
                                          texto.at(i + 1).isDigit();
                if (!entreDigitos) return i;
            }
            return -1;
        };
        // Example: "Pagar 10.5 dias. Após, multa." gives "Pagar 10.5 dias." and "Após, multa.",
        // because the dot in 10.5 sits between digits. Text with no dot left becomes one final
        // line.
        while (linhas.size() < 8 && !texto.trimmed().isEmpty()) {
            const int ponto = fimFrase(0);
            const int fim = ponto < 0 ? int(texto.size()) : ponto + 1;
            linhas << texto.left(fim).trimmed().left(70);
            texto.remove(0, fim);
        }
    } else {
        for (int i = 0; i < 8 && i < instrucoes.size(); ++i) linhas << instrucoes.at(i).left(70);
    }
    while (linhas.size() < 8) linhas << QString();
    return linhas;
}

// Keeps the digits only, strips leading zeros (keeping at least one) and pads to 14.
// "01.234.567/0001-89" comes back as "01234567000189". No digits at all gives 15 zeros, not 14.
// More than 14 digits are kept whole.
QString FormataCNPJAvalista(const QString& cnpj) {
    QString digitos;
    for (const QChar c : cnpj)
        if (c.isDigit()) digitos += c;
    if (digitos.isEmpty()) return QString(15, QLatin1Char('0'));
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
    return digitos.rightJustified(14, QLatin1Char('0'));
}

} // namespace brexa::bankslips
