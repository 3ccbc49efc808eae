/*
 * Builds a filled slip map from a title. EscolherLayoutBoleto picks the layout from the bank code,
 * and a Preenchimento object then does one pass. It validates and formats the shared texts,
 * assembles the instruction lines and reads the bar code once. It then fills each printed band in
 * print order through comum and ficha, finding every control by its name plus the band's suffix.
 * The per-title values live in members written before the first band and only read afterwards, so
 * the bands always agree; the map is paginated and moved out at the end.
 */
#include "bankslips/layout/gbpreenchimento.h"

#include "bankslips/engine/gbregras.h"
#include "bankslips/engine/gbrotinas.h"
#include "bankslips/layout/gbdesenho_p.h"

#include <QCoreApplication>

#include <stdexcept>

namespace brexa::bankslips {

namespace {

using desenho::mm;
using desenho::Parte;
using desenho::sufixo;

// Masks handed to FormatarComMascara for the payer's and guarantor's registration numbers and for
// the payer's postal code.
const QString mascaraCPF = QStringLiteral("!000\\.000\\.000\\-00;0; ");
const QString mascaraCNPJ = QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; ");
const QString mascaraCEP = QStringLiteral("00000-000;0; ");

// Day and month are printed with two digits and the year with four.
QString textoData(const QDate& d) {
    // A date that is not set prints blank rather than the calendar's day zero.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// "#,##0.00" on whole cents: amounts of four decimals round exactly, half a cent away from zero.
QString textoValor(Currency valor) {
    const qint64 c = valor.centavos();
    const qint64 a = c < 0 ? -c : c;
    // Worked example: -123456 cents gives a = 123456, integer part "1234", one dot inserted at
    // index 1, giving "-1.234,56".
    QString inteiro = QString::number(a / 100);
    // Dots are inserted from the right so earlier indices stay valid: "1234567" gets a dot at 4,
    // then at 1, giving "1.234.567"; three digits or fewer get none.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return QStringLiteral("%1%2,%3")
        .arg(c < 0 ? QStringLiteral("-") : QString(), inteiro)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Zero and negative amounts print blank, so the optional amount boxes stay empty unless something
// was set.
QString valorSePositivo(Currency valor) {
    return valor.raw() > 0 ? textoValor(valor) : QString();
}

// Counts only ASCII digits and ignores punctuation: "123.456.789-01" gives 11.
int quantosDigitos(const QString& v) {
    int n = 0;
    for (QChar c : v)
        n += c >= QLatin1Char('0') && c <= QLatin1Char('9') ? 1 : 0;
    return n;
}

// Marks in front of the bank's name label when shown; the others keep their designed stacking.
bool marcaNaFrente(const QString& banco) {
    // Every code here is also in the semNome list, so the reordering in marcaENome only happens
    // where the name label has already been cleared.
    static const QStringList frente{"748", "756", "707", "224", "643", "329", "604", "457"};
    return frente.contains(banco);
}

// Banks whose mark replaces the name label in the general layout.
bool marcaSemNome(const QString& banco) {
    static const QStringList semNome{"033", "246", "212", "748", "341", "653", "756",
                                     "707", "224", "643", "329", "604", "457"};
    return semNome.contains(banco);
}

// Single-use filler. preencher moves the map out of the member m, so each object serves exactly
// one call, as PreencherBoleto does with a temporary. The title and options are held by reference
// and must outlive the object.
class Preenchimento {
public:
    Preenchimento(TgbTitulo& titulo, TLayoutBoleto layout, const TOpcoesBoleto& opcoes)
        : t(titulo), o(opcoes), layout(layout), m(DesenhoBoleto(layout)),
          banco(titulo.Cedente.ContaBancaria.Banco.Codigo()),
          correspondente(titulo.Cedente.ContaBancaria.BancoCorrespondente) {}

    TMapaBoleto preencher() {
        // textos runs first, so a blank, non-numeric or all-zero nosso número throws before any
        // band is touched.
        textos();
        linhasInstrucao();
        // nomeBanco must be set before the bands. marcaENome copies it into the marks and name
        // labels, and the default payment-place title reads the name label back.
        nomeBanco = t.Cedente.ContaBancaria.Banco.Nome();
        m.Titulo = layout == TLayoutBoleto::BoletoSemRegistro
                       ? QStringLiteral("Cobrança - ") + t.NumeroDocumento + QStringLiteral(" - ") +
                             nomeBanco + QStringLiteral(" - Sacado: ") + t.Sacado.Nome
                       : QStringLiteral(" Cobrança - ") + t.NumeroDocumento + QStringLiteral("  ") +
                             nomeBanco + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
        // The bar code is read once, before any band: every band that prints the digitable line or
        // Banestes' key then shows those of this title.
        codigo = t.CodigoBarra();
        linhaDigitavel = codigo.LinhaDigitavel();

        // The band flags are set whether or not the band is filled. Only the receipt and
        // compensation bands are filled unconditionally.
        m.Banda(QString::fromLatin1(BandaComprovanteEntrega))->Impressa = t.ImprimeComprovanteEntrega == aSim;
        m.Banda(QString::fromLatin1(BandaFichaRegistro))->Impressa = t.ImprimeFichaRegistro == tSim;
        if (t.ImprimeComprovanteEntrega == aSim) comprovanteEntrega();
        ficha(Parte::Recibo);
        if (t.ImprimeFichaRegistro == tSim) ficha(Parte::Registro);
        ficha(Parte::Compensacao);

        // The instruction list is complete here. Each ficha band already received the same joined
        // text.
        m.Instrucoes = instrucoes;
        m.Paginar();
        // std::move is needed because m is a member; a plain return would copy it.
        return std::move(m);
    }

private:
    bool geral() const { return layout == TLayoutBoleto::Boleto; }
    bool semRegistro() const { return layout == TLayoutBoleto::BoletoSemRegistro; }
    // The general layout's bank-specific texts: document kind, currency, wallet and amounts.
    bool regrasDoBanco() const { return geral() || semRegistro(); }

    // Every control name written must exist in the layout being filled. A missing one throws
    // std::logic_error naming the layout and control, so adding a write for a control some layouts
    // lack needs a layout check like the ones around txtCIP.
    TItemBoleto& item(const QString& nome) {
        TItemBoleto* i = m.Item(nome);
        if (!i) throw std::logic_error(("layout " + NomeLayout(layout) + " has no " + nome).toStdString());
        return *i;
    }
    void escrever(const QString& nome, const QString& texto) { item(nome).Texto = texto; }
    // Unlike escrever, this also hides the control, so its frame or background does not print.
    void esconder(const QString& nome) {
        TItemBoleto& i = item(nome);
        i.Texto.clear();
        i.Visivel = false;
    }

    // The five texts a bank rule may reshape.
    void textos() {
        const auto& conta = t.Cedente.ContaBancaria;
        // The agency prefix is dropped for the unregistered layout and for bank 399 in the general
        // layout. Otherwise the text is agency, slash, beneficiary code, e.g. "1234/56789".
        if (semRegistro() || (geral() && banco == QLatin1String("399")))
            agencia = t.Cedente.CodigoCedente;
        else
            agencia = conta.CodigoAgencia + QLatin1Char('/') + t.Cedente.CodigoCedente;

        // Validation uses the trimmed value, but the untrimmed title field is what gets printed.
        // "000" strips to empty and is rejected as zero, "12a" raises the conversion error, and
        // empty raises the blank error.
        const QString nn = t.NossoNumero.trimmed();
        bool zero = nn.isEmpty();
        if (!zero) {
            if (!SomenteDigitos(nn))
                throw EgbConversao(QStringLiteral("'%1' não é um valor numérico válido").arg(t.NossoNumero));
            zero = RemoverZerosEsquerda(nn).isEmpty();
        }
        if (zero)
            throw EgbErro(QCoreApplication::translate("gbBoleto", "Nosso Número em branco ou Inválido (%1)!")
                              .arg(t.NossoNumero));

        nossoNumero = t.NossoNumero;
        // The check digit is appended as "-d" only outside the unregistered layout and only when
        // the account asks for it.
        if (!semRegistro() && conta.ImprimirDigitoBoleto == 1)
            nossoNumero += QLatin1Char('-') + t.CalcularDigitoNossoNumero();
        carteira = t.Carteira;
        especie.clear();
        usoBanco.clear();
        // The five texts are reset and handed to the bank's formatting rule. Every band reads the
        // members afterwards, so anything the rule changes shows on all bands alike.
        DespacharFormatarBoleto(t, agencia, nossoNumero, carteira, especie, usoBanco);
    }

    void linhasInstrucao() {
        // For bank 329 in the general layout, the title's own instructions go before the generated
        // lines; for all others they follow them.
        const bool primeiroAsDoTitulo = geral() && banco == QLatin1String("329");
        // Every layout except the 021 one gets the three fiduciary-assignment lines at the end
        // when the correspondent is 320.
        const bool cessaoFiduciaria =
            layout != TLayoutBoleto::Boleto021 && correspondente == QLatin1String("320");
        if (primeiroAsDoTitulo) instrucoes << t.Instrucoes;
        // Generated lines appear only when the title's flag is exactly 1. Each line is added only
        // when its value is set: a valid protest date or a non-zero amount.
        if (t.GeraObsevacaoPadraoVariaveis == 1) {
            const QString rs = QStringLiteral("R$ ");
            if (t.DataProtesto.isValid())
                instrucoes << QStringLiteral("Protestar em ") + textoData(t.DataProtesto);
            if (t.ValorAbatimento.raw() != 0)
                instrucoes << QStringLiteral("Conceder abatimento de ") + rs + textoValor(t.ValorAbatimento) +
                                  QStringLiteral(" para pagamento até ") +
                                  textoData(t.DataAbatimento.isValid() ? t.DataAbatimento : t.DataVencimento);
            if (t.ValorDesconto.raw() != 0)
                instrucoes << QStringLiteral("Conceder desconto de ") + rs + textoValor(t.ValorDesconto) +
                                  (t.DataDesconto.isValid()
                                       ? QStringLiteral(" para pagamento até ") + textoData(t.DataDesconto)
                                       : QString());
            if (t.ValorMoraJuros.raw() != 0)
                instrucoes << QStringLiteral("Cobrar juros de ") + rs + textoValor(t.ValorMoraJuros) +
                                  QStringLiteral(" por dia de atraso") +
                                  (t.DataMoraJuros.isValid()
                                       ? QStringLiteral(" para pagamento a partir de ") +
                                             textoData(t.DataMoraJuros)
                                       : QString());
        }
        if (!primeiroAsDoTitulo) instrucoes << t.Instrucoes;
        if (cessaoFiduciaria) {
            const TgbCedente& c = t.Cedente;
            const TgbEndereco& e = c.Endereco;
            instrucoes << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") +
                              c.RazaoSocial
                       << c.RazaoSocial + QStringLiteral(" CNPJ: ") + c.NumeroCPFCGC
                       << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP +
                              QLatin1Char(' ') + e.Bairro + QLatin1Char(' ') + e.Cidade + QLatin1Char(' ') +
                              e.Estado;
        }
    }

    // Bank marks and name label of one band.
    void marcaENome(Parte parte) {
        const QString s = sufixo(parte);
        TBandaBoleto& banda = bandaDe(parte);
        TItemBoleto* marca = nullptr;
        // Every logo in the band is hidden first. The last matching one wins: in layouts 021 and
        // 104 that is the band's last logo of any bank, otherwise the last logo tagged with this
        // bank's code.
        for (TItemBoleto& i : banda.Itens) {
            if (i.Tipo != TTipoItemBoleto::Logotipo) continue;
            i.Visivel = false;
            const bool daLayout = layout == TLayoutBoleto::Boleto021 || layout == TLayoutBoleto::Boleto104;
            if (daLayout || i.CodigoBanco == banco) marca = &i;
        }
        if (marca) {
            marca->Visivel = true;
            marca->Texto = nomeBanco;
            marca->ArquivoImagem = ArquivoLogotipo(o.PastaLogotipos, marca->CodigoBanco);
        }
        // Layout 021 keeps its name label exactly as designed.
        if (layout == TLayoutBoleto::Boleto021) return;

        TItemBoleto& nome = item(QStringLiteral("txtNomeBanco") + s);
        nome.Texto = nomeBanco;
        if (layout == TLayoutBoleto::Boleto104) {
            nome.Texto.clear();
            return;
        }
        // The unregistered layout keeps the bank name beside its mark with the designed font.
        if (semRegistro()) return;
        // A bank whose mark this band lacks (the delivery receipt has no Daycoval and no Fibra
        // mark) keeps its name.
        if (marca && marcaSemNome(banco)) {
            nome.Texto.clear();
            if (banco == QLatin1String("033") || banco == QLatin1String("246") ||
                banco == QLatin1String("212"))
                nome.TamanhoFonte = 15;
            if (marcaNaFrente(banco)) marca->Ordem = nome.Ordem + 1;
        } else if (!marca) {
            // With no mark found, the name is the only identification and gets font 8 for bank
            // 004, 10 otherwise.
            nome.TamanhoFonte = banco == QLatin1String("004") ? 8 : 10;
        }
    }

    QString codigoBanco() const {
        const auto& b = t.Cedente.ContaBancaria.Banco;
        const QString normal = b.Codigo() + QLatin1Char('-') + b.Digito();
        // Layouts 021 and 104 always print the bank's own code and digit. Elsewhere fixed texts
        // override some bank and correspondent pairs, e.g. bank 237 with correspondent 229 prints
        // "237-2".
        if (layout == TLayoutBoleto::Boleto021 || layout == TLayoutBoleto::Boleto104) return normal;
        if (banco == QLatin1String("237") && correspondente == QLatin1String("229"))
            return QStringLiteral("237-2");
        if (banco == QLatin1String("748")) return QStringLiteral("748-X");
        if (banco == QLatin1String("237") && correspondente == QLatin1String("707"))
            return QStringLiteral("237-4");
        if (banco == QLatin1String("329")) return QStringLiteral("329-8");
        return normal;
    }

    QString tituloLocalPagamento(Parte parte) {
        if (layout == TLayoutBoleto::Boleto104) return QStringLiteral("Local de Pagamento");
        if (banco == QLatin1String("341"))
            return QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
        if (banco == QLatin1String("399"))
            return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
        if (banco == QLatin1String("409"))
            return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
        if (banco == QLatin1String("001") || banco == QLatin1String("329"))
            return QStringLiteral("Local de Pagamento");
        if (banco == QLatin1String("237") &&
            (correspondente == QLatin1String("229") || correspondente == QLatin1String("707")))
            return QStringLiteral("Local de Pagamento");
        // This default reads the name label back, so it depends on marcaENome having run for this
        // band. Where that cleared the label, the parentheses enclose only a space.
        return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") +
               item(QStringLiteral("txtNomeBanco") + sufixo(parte)).Texto + QLatin1Char(')');
    }

    // Heading, payment place and beneficiary name: what every band shows alike.
    void comum(Parte parte) {
        const QString s = sufixo(parte);
        // The mark and name come first, because tituloLocalPagamento reads the label they leave.
        marcaENome(parte);
        escrever(QStringLiteral("txtCodigoBanco") + s, codigoBanco());
        if (layout != TLayoutBoleto::Boleto021)
            escrever(QStringLiteral("lblLocalPagamento") + s, tituloLocalPagamento(parte));
        TItemBoleto& local = item(QStringLiteral("txtLocalPagamento") + s);
        // The payment place is upper-cased except for bank 409. Layout 104 keeps its designed font
        // size.
        local.Texto = banco == QLatin1String("409") ? t.LocalPagamento : t.LocalPagamento.toUpper();
        if (layout != TLayoutBoleto::Boleto104) local.TamanhoFonte = banco == QLatin1String("001") ? 7 : 8;

        QString nome = t.Cedente.Nome.toUpper();
        if (correspondente == QLatin1String("707")) nome += QStringLiteral(" / BANCO DAYCOVAL S.A");
        // The CNPJ is appended for correspondent 637 only on the three slip bands and only when
        // the beneficiary has one.
        if (correspondente == QLatin1String("637") && parte != Parte::Entrega &&
            !t.Cedente.NumeroCPFCGC.isEmpty())
            nome += QStringLiteral("      CNPJ: ") + t.Cedente.NumeroCPFCGC;
        escrever(QStringLiteral("txtNomeCedente") + s, nome);

        escrever(QStringLiteral("txtDataVencimento") + s, textoData(t.DataVencimento));
        escrever(QStringLiteral("txtAgenciaCodigoCedente") + s, agencia);
        escrever(QStringLiteral("txtNumeroDocumento") + s, t.NumeroDocumento);
        escrever(QStringLiteral("txtDataProcessamento") + s, dataProcessamento());
        escrever(QStringLiteral("txtNossoNumero") + s, nossoNumero);
        // Bank 399 prints "REAL" in the general and unregistered layouts; every other case prints
        // "R$".
        escrever(QStringLiteral("txtEspecieMoeda") + s, regrasDoBanco() && banco == QLatin1String("399")
                                                            ? QStringLiteral("REAL")
                                                            : QStringLiteral("R$"));
        escrever(QStringLiteral("txtValorDocumento") + s, textoValor(t.ValorDocumento));
    }

    // The slip prints the processing date the title carries, today when it carries none.
    QString dataProcessamento() const {
        // Falls back to the title's clock, not the system time, so a title's clock controls what
        // an unset date prints.
        return textoData(t.DataProcessamento.isValid() ? t.DataProcessamento : t.Relogio());
    }

    void comprovanteEntrega() {
        comum(Parte::Entrega);
        escrever(QStringLiteral("txtSacadoNomeEntrega"), t.Sacado.Nome.toUpper());
    }

    // The beneficiary's address line: shown under the name, which moves up beside its title;
    // without one the name takes the line under the title.
    void enderecoCedente(Parte parte) {
        const QString s = sufixo(parte);
        const bool comEndereco = !t.Cedente.EnderecoCedente.isEmpty();
        // The Parte values run 0 to 3 in print order, so k is 0, 1 or 2 for receipt, registration
        // and compensation. The delivery receipt would give -1, so this must only be called from
        // ficha, which never receives it.
        const int k = static_cast<int>(parte) - 1;
        // Worked example: a receipt band with an address uses {61, 74, 48, 63}. The name moves to
        // 61 px (about 16.14 mm), 48 px from the left, and the address goes to 74 px. Without an
        // address the name sits at 71 px, 8 px left, and the address is hidden.
        const desenho::PosicaoBeneficiario& p =
            comEndereco ? desenho::beneficiarioComEndereco[k] : desenho::beneficiarioSemEndereco[k];
        TItemBoleto& endereco = item(QStringLiteral("txtEnderecoCedente") + s);
        endereco.Texto = t.Cedente.EnderecoCedente;
        endereco.Visivel = comEndereco;
        endereco.Retangulo.moveTop(mm(p.enderecoTopo));
        TItemBoleto& nome = item(QStringLiteral("txtNomeCedente") + s);
        nome.Retangulo.moveTop(mm(p.nomeTopo));
        nome.Retangulo.setLeft(mm(p.nomeEsquerda));
        item(QStringLiteral("lblNomeCedente") + s).Retangulo.moveTop(mm(p.tituloTopo));
    }

    QString inscricaoSacado() const {
        const TgbPessoa& s = t.Sacado;
        switch (s.TipoInscricao) {
        case tiPessoaFisica:
            return QStringLiteral("CPF: ") + FormatarComMascara(mascaraCPF, s.NumeroCPFCGC);
        case tiPessoaJuridica:
            return QStringLiteral("CNPJ: ") + FormatarComMascara(mascaraCNPJ, s.NumeroCPFCGC);
        case tiOutro:
            break;
        }
        // tiOutro prints the number as stored, without a mask or prefix.
        return s.NumeroCPFCGC;
    }

    // The guarantor is a company in the collections this module prints (a securitisation or
    // factoring partner); a person's eleven-digit CPF is printed as a CPF, not forced into the
    // CNPJ mask.
    QString inscricaoAvalista() const {
        const TgbPessoa& a = t.SacadoAvalista;
        // Only a person with exactly eleven digits, counted ignoring punctuation, gets the CPF
        // mask. Everything else, including tiOutro, goes through the CNPJ mask.
        if (a.TipoInscricao == tiPessoaFisica && quantosDigitos(a.NumeroCPFCGC) == 11)
            return QStringLiteral("CPF: ") + FormatarComMascara(mascaraCPF, a.NumeroCPFCGC);
        return QStringLiteral("CNPJ: ") + FormatarComMascara(mascaraCNPJ, a.NumeroCPFCGC);
    }

    void ficha(Parte parte) {
        const QString s = sufixo(parte);
        const auto& conta = t.Cedente.ContaBancaria;
        const bool responsabilidadeAvalista = conta.BoletoResponsabilidade == QLatin1String("S");
        comum(parte);
        // The unregistered layout keeps its designed beneficiary positions and has no address line
        // to place.
        if (!semRegistro()) enderecoCedente(parte);

        // Layout 104 words the heading by who is responsible and gives the registration band a
        // final period. The other layouts use one long sentence in either case.
        if (layout == TLayoutBoleto::Boleto104)
            escrever(QStringLiteral("lblInstrucoes") + s,
                     !responsabilidadeAvalista
                         ? QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)")
                     : parte == Parte::Registro
                         ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                         : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
        else
            escrever(QStringLiteral("lblInstrucoes") + s,
                     responsabilidadeAvalista
                         ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                          "responsabilidade do Sacador/Avalista.)")
                         : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                          "responsabilidade do beneficiário.)"));

        escrever(QStringLiteral("txtDataDocumento") + s, textoData(t.DataDocumento));
        // Only the general and 021 layouts are written a CIP, so the other layouts need not have
        // that control.
        if (layout == TLayoutBoleto::Boleto || layout == TLayoutBoleto::Boleto021)
            escrever(QStringLiteral("txtCIP") + s, conta.CIP);
        escrever(QStringLiteral("txtEspecieDocumento") + s,
                 regrasDoBanco() && banco == QLatin1String("399") ? QStringLiteral("PD") : especie);
        escrever(QStringLiteral("txtAceite") + s,
                 t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N"));
        escrever(QStringLiteral("txtUsoBanco") + s, usoBanco);
        // These four boxes are always blanked, whatever the design holds.
        for (const char* vazio :
             {"txtQuantidadeMoeda", "txtValorMoeda", "txtValorDescontoAbatimentoB", "txtValorMoraMulta"})
            escrever(QString::fromLatin1(vazio) + s, QString());
        escrever(QStringLiteral("txtInstrucoes") + s, instrucoes.join(QLatin1Char('\n')));
        escrever(QStringLiteral("txtCarteira") + s,
                 regrasDoBanco() && banco == QLatin1String("033") && carteira == QLatin1String("101")
                     ? QStringLiteral("RCR")
                     : carteira);
        escrever(QStringLiteral("txtValorDescontoAbatimento") + s, valorSePositivo(t.DescontoAbatimento));
        escrever(QStringLiteral("txtValorCobrado") + s, valorSePositivo(t.ValorCobrado));
        escrever(QStringLiteral("txtValorMoraMultaB") + s, valorSePositivo(t.ValorOutrosCreditos));
        // The unregistered case of bank 341 in the general layout blanks wallet, amounts and two
        // labels. It runs after they were written, so it must stay below those writes.
        if (geral() && banco == QLatin1String("341") && t.CobrancaRegistrada == 0)
            for (const char* vazio : {"txtCarteira", "txtValorDescontoAbatimento", "txtValorCobrado",
                                      "txtValorMoraMultaB", "lblOutrasDeducoes", "lblOutrosAcrescimos"})
                escrever(QString::fromLatin1(vazio) + s, QString());

        const TgbPessoa& sacado = t.Sacado;
        escrever(QStringLiteral("txtSacadoNome") + s, sacado.Nome.toUpper());
        escrever(QStringLiteral("txtSacadoCPFCGC") + s, inscricaoSacado());
        escrever(QStringLiteral("txtSacadoRuaNumeroComplemento") + s,
                 (sacado.Endereco.Rua + QStringLiteral(", ") + sacado.Endereco.Numero +
                  QStringLiteral("   ") + sacado.Endereco.Complemento)
                     .toUpper());
        escrever(QStringLiteral("txtSacadoCEPBairroCidadeEstado") + s,
                 (FormatarComMascara(mascaraCEP, sacado.Endereco.CEP) + QStringLiteral("    ") +
                  sacado.Endereco.Bairro + QStringLiteral("    ") + sacado.Endereco.Cidade +
                  QStringLiteral("    ") + sacado.Endereco.Estado)
                     .toUpper());
        // The write-off code repeats the formatted nosso número, except in the unregistered
        // layout.
        escrever(QStringLiteral("txtCodigoBaixa") + s, semRegistro() ? QString() : nossoNumero);

        // The registration band gets no guarantor writes, so whatever its design holds there is
        // printed as is.
        if (parte != Parte::Registro) {
            const TgbPessoa& avalista = t.SacadoAvalista;
            const bool temAvalista = !avalista.Nome.isEmpty();
            escrever(QStringLiteral("txtSacadoAvalistaNome") + s,
                     temAvalista ? avalista.Nome.toUpper() : QString());
            escrever(QStringLiteral("txtSacadoAvalistaCPFCGC") + s,
                     temAvalista ? inscricaoAvalista() : QString());
            // With no guarantor, the label is blanked too, so no empty heading prints.
            if (!temAvalista) escrever(QStringLiteral("lblSacadoAvalista") + s, QString());
        }

        if (layout == TLayoutBoleto::Boleto021)
            escrever(parte == Parte::Recibo ? QStringLiteral("txtChaveASBACE1")
                                            : QStringLiteral("txtChaveASBACE") + s,
                     QStringLiteral("CHAVE ASBACE: ") + t.ChaveASBACE);
        if (semRegistro()) escrever(QStringLiteral("txtParcela") + s, t.Parcela);

        if (parte == Parte::Recibo) reciboPagador();
        // Only the compensation band carries the bar code and its digitable line. Both come from
        // the code read once in preencher.
        if (parte == Parte::Compensacao) {
            escrever(QStringLiteral("txtLinhaDigitavel3"), linhaDigitavel);
            TItemBoleto& barras = item(QStringLiteral("imgCodigoBarras3"));
            barras.Texto = codigo.Codigo;
            barras.Barras = codigo.GerarBarras();
        }
    }

    void reciboPagador() {
        switch (layout) {
        case TLayoutBoleto::Boleto:
        case TLayoutBoleto::Boleto021:
            // The receipt shows the digitable line only when the beneficiary's setting is "1". The
            // two labels are then swapped, so exactly one of them prints in either branch.
            if (t.Cedente.LinhaDigitavelRecibPagador == QLatin1String("1")) {
                TItemBoleto& linha = item(QStringLiteral("txtLinhaDigitavel"));
                linha.Texto = linhaDigitavel;
                linha.Visivel = true;
                item(QStringLiteral("lblReciboSacado")).Visivel = false;
                TItemBoleto& recibo = item(QStringLiteral("lblReciboPagador"));
                recibo.Texto = QStringLiteral("Recibo Pagador");
                recibo.Visivel = true;
            } else {
                esconder(QStringLiteral("txtLinhaDigitavel"));
                item(QStringLiteral("lblReciboSacado")).Visivel = true;
                esconder(QStringLiteral("lblReciboPagador"));
            }
            break;
        case TLayoutBoleto::Boleto104:
            escrever(QStringLiteral("txtLinhaDigitavel4"), linhaDigitavel);
            break;
        case TLayoutBoleto::BoletoSemRegistro:
            // The unregistered receipt prints the beneficiary's street and complement in its two
            // address controls.
            escrever(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), t.Cedente.Endereco.Rua);
            escrever(QStringLiteral("txtCedenteCEPEstado"), t.Cedente.Endereco.Complemento);
            break;
        }
    }

    TBandaBoleto& bandaDe(Parte parte) {
        // Indexed by the Parte value, so this array must stay in the enum's order. The band
        // pointer is dereferenced without a check, so every layout must have all four bands.
        const char* nomes[] = {BandaComprovanteEntrega, BandaReciboPagador, BandaFichaRegistro,
                               BandaFichaCompensacao};
        return *m.Banda(QString::fromLatin1(nomes[static_cast<int>(parte)]));
    }

    TgbTitulo& t;
    const TOpcoesBoleto& o;
    TLayoutBoleto layout;
    // Owned map, filled in place and moved out by preencher.
    TMapaBoleto m;
    QString banco, correspondente, nomeBanco;
    // Computed once in textos and written unchanged into every band.
    QString agencia, nossoNumero, carteira, especie, usoBanco;
    // Built by linhasInstrucao before any band, joined with newlines into each ficha band, then
    // stored on the map.
    QStringList instrucoes;
    // Read once in preencher; the compensation band takes the bars from it, and the receipt band
    // or layout 104 takes the digitable line.
    TgbCobCodBar codigo;
    QString linhaDigitavel;
};

} // namespace

TLayoutBoleto EscolherLayoutBoleto(const TgbTitulo& titulo) {
    const QString& banco = titulo.Cedente.ContaBancaria.Banco.Codigo();
    // Bank 399 with unregistered collection gets its own layout; a registered 399 title falls
    // through to the general one. Banks 104 and 021 each have their own layout, and every other
    // code uses the general one.
    if (banco == QLatin1String("399") && titulo.CobrancaRegistrada == 0)
        return TLayoutBoleto::BoletoSemRegistro;
    if (banco == QLatin1String("104")) return TLayoutBoleto::Boleto104;
    if (banco == QLatin1String("021")) return TLayoutBoleto::Boleto021;
    return TLayoutBoleto::Boleto;
}

TMapaBoleto PreencherBoleto(TgbTitulo& titulo, const TOpcoesBoleto& opcoes) {
    return PreencherBoleto(titulo, EscolherLayoutBoleto(titulo), opcoes);
}

TMapaBoleto PreencherBoleto(TgbTitulo& titulo, TLayoutBoleto layout, const TOpcoesBoleto& opcoes) {
    // A temporary filler per call, so no state carries over between titles.
    return Preenchimento(titulo, layout, opcoes).preencher();
}

} // namespace brexa::bankslips
