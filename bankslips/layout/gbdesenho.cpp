// The four slip layouts as designed. Positions are written in report pixels (96 per inch, the
// unit the layouts were drawn in, 794 x 1123 for the page) and kept in millimetres; character
// heights in pixels become points. The band is 718 pixels wide (190 mm between the margins).

#include "bankslips/layout/gbboleto.h"
#include "bankslips/layout/gbdesenho_p.h"

#include <array>

namespace brexa::bankslips {

namespace {

using desenho::mm;
using desenho::Parte;
using desenho::sufixo;

constexpr int larguraBanda = 718;
// Right column of the slips (due date, agency/code, nosso número and the amounts).
constexpr int colunaDireita = 540;
// Bank-mark box, bank-code box and what follows them in every band's heading.
constexpr int fimMarca = 170;
constexpr int fimCodigo = 252;
constexpr int marcaEstreita = 40; // marks printed beside the bank's name

// Heights of the characters, in pixels.
constexpr double altTitulo = 8, altCampo = 11, altValor = 12, altNomeBanco = 13, altCodigoBanco = 24,
                 altTituloBanda = 15;

// Converts a character height in report pixels (96 per inch) to points (72 per inch), so 8 px
// gives 6 pt, 11 px gives 8.25 pt and 24 px gives 18 pt.
double pontos(double alturaPixels) {
    return alturaPixels * 0.75;
}

// A bank mark the general layout carries in its bands; the payer's receipt names some with a 1.
struct Marca {
    // Appended to "imgNomeBanco" or "imgNomeBancoEntrega" by nomeMarca; the entry with an empty
    // name yields the bare prefix.
    const char* nome;
    const char* codigo;
    // Only marks with this set are drawn in the delivery receipt; of the fifteen, Daycoval and
    // Fibra are left out, so that band gets thirteen boxes.
    bool naEntrega;
    bool estreita; // a small mark with the bank's name printed beside it
    // Set only for the marks whose receipt-band name ends in "1" (Daycoval, Fibra, Pine).
    bool um;
};

// The table order is the drawing order of the boxes in each band. cabecalho picks entries [3] and
// [4] by position for the unregistered layout, so reordering the table changes which marks that
// layout gets.
constexpr std::array<Marca, 15> marcasBoleto{{
    {"Santander", "033", true, false, false},
    {"ABC", "246", true, false, false},
    {"Original", "212", true, false, false},
    {"", "399", true, true, false},
    {"Real", "356", true, true, false},
    {"Sicredi", "748", true, false, false},
    {"Itau", "341", true, false, false},
    {"Voiter", "653", true, false, false},
    {"Sicoob", "756", true, false, false},
    {"Daycoval", "707", false, false, true},
    {"Fibra", "224", false, false, true},
    {"Pine", "643", true, false, true},
    {"QI", "329", true, false, false},
    {"Industrial", "604", true, false, false},
    {"UY3", "457", true, false, false},
}};

// Builds the item name by band: the delivery receipt prefixes "Entrega" and adds no suffix; the
// payer's receipt adds "1" only for marks flagged um; other bands add the band's suffix. For
// example, Pine in the receipt gives "imgNomeBancoPine1", while Santander there gives
// "imgNomeBancoSantander".
QString nomeMarca(const Marca& m, Parte parte) {
    const QString nome = QString::fromLatin1(m.nome);
    switch (parte) {
    case Parte::Entrega:
        return QStringLiteral("imgNomeBancoEntrega") + nome;
    case Parte::Recibo:
        return QStringLiteral("imgNomeBanco") + nome + (m.um ? QStringLiteral("1") : QString());
    default:
        return QStringLiteral("imgNomeBanco") + nome + sufixo(parte);
    }
}

// Draws the items of one band, in pixels, under the names of that band.
class Prancheta {
public:
    // The suffix is computed once from the band's part and appended by n() to every base name, so
    // one drawing routine can serve several bands without name clashes.
    Prancheta(TBandaBoleto& banda, Parte parte) : fBanda(banda), fParte(parte), fSufixo(sufixo(parte)) {}

    Parte parte() const { return fParte; }
    QString n(const char* base) const { return QString::fromLatin1(base) + fSufixo; }

    // Every text item comes through here. Ordem 1 puts text above rules and bank-mark boxes, which
    // keep the default order 0. The returned reference points into the band's list and is only
    // good until the next item is added.
    TItemBoleto& texto(const QString& nome, const QString& caption, int x, int y, int w, int h,
                       double alturaPixels, bool negrito = false,
                       TAlinhamentoBoleto alinhamento = TAlinhamentoBoleto::Esquerda) {
        TItemBoleto& i = novo(nome, TTipoItemBoleto::Rotulo, x, y, w, h);
        i.Texto = caption;
        i.TamanhoFonte = pontos(alturaPixels);
        i.Negrito = negrito;
        i.Alinhamento = alinhamento;
        i.Ordem = 1;
        return i;
    }
    // A box's title: small print at the top of its box.
    TItemBoleto& titulo(const QString& nome, const QString& caption, int x, int y, int w,
                        TAlinhamentoBoleto alinhamento = TAlinhamentoBoleto::Esquerda) {
        // Titles are always 10 px tall with 8 px characters (6 pt), whatever the width.
        return texto(nome, caption, x, y, w, 10, altTitulo, false, alinhamento);
    }
    // A field the fill writes.
    TItemBoleto& campo(const QString& nome, int x, int y, int w, double alturaPixels = altCampo,
                       bool negrito = false, TAlinhamentoBoleto alinhamento = TAlinhamentoBoleto::Esquerda) {
        // The field's box is 3 px taller than its characters, so the default 11 px gives a 14 px
        // box and altValor (12 px) gives 15 px. Fields start with an empty caption for the fill to
        // write.
        return texto(nome, QString(), x, y, w, static_cast<int>(alturaPixels) + 3, alturaPixels, negrito,
                     alinhamento);
    }
    TItemBoleto& memo(const QString& nome, const QString& linhas, int x, int y, int w, int h,
                      double alturaPixels, TAlinhamentoBoleto alinhamento = TAlinhamentoBoleto::Esquerda) {
        // Built through texto so it gets the same font, alignment and order 1, then retyped to
        // Memo so its '\n'-separated lines stack.
        TItemBoleto& i = texto(nome, linhas, x, y, w, h, alturaPixels, false, alinhamento);
        i.Tipo = TTipoItemBoleto::Memo;
        return i;
    }
    // Rules get a zero height (or, in vertical, a zero width); a Linha is drawn along the longer
    // side of its rectangle.
    void horizontal(int x, int y, int w) { novo(QString(), TTipoItemBoleto::Linha, x, y, w, 0); }
    void vertical(int x, int y, int h) { novo(QString(), TTipoItemBoleto::Linha, x, y, 0, h); }
    // The dashed line along which the band is cut off the page.
    void corte(int y) { novo(QString(), TTipoItemBoleto::Linha, 0, y, larguraBanda, 0).Tracejada = true; }
    // Boxes sit 2 px below the band's top and are 26 px tall. They are 40 px wide for narrow marks
    // or run to 2 px short of the mark/code rule at 170. Every box starts hidden, and the name
    // shown when there is no picture is bold at 9.75 pt.
    TItemBoleto& marca(const QString& nome, const char* codigo, bool estreita) {
        TItemBoleto& i =
            novo(nome, TTipoItemBoleto::Logotipo, 0, 2, estreita ? marcaEstreita : fimMarca - 2, 26);
        i.CodigoBanco = QString::fromLatin1(codigo);
        i.Visivel = false;
        i.TamanhoFonte = pontos(altNomeBanco);
        i.Negrito = true;
        return i;
    }
    TItemBoleto& barras(const QString& nome, int x, int y, int h) {
        TItemBoleto& i = novo(nome, TTipoItemBoleto::CodigoBarras, x, y, 0, h);
        // The FEBRABAN symbol: narrow bar of 0.254 mm, wide three times narrow, 102.87 mm for the
        // 405 modules of 44 digits.
        i.LarguraEstreita = 0.254;
        i.RazaoLarga = 3;
        // The width is passed as 0 to novo and set here in millimetres, 405 × 0.254 = 102.87 mm,
        // because it follows from the symbol and not from the pixel grid.
        i.Retangulo.setWidth(405 * i.LarguraEstreita);
        return i;
    }

private:
    // Converts pixel coordinates to millimetres with mm and appends a copy to the band. The
    // reference it returns is to the list's last element, so callers must finish with it before
    // adding another item.
    TItemBoleto& novo(const QString& nome, TTipoItemBoleto tipo, int x, int y, int w, int h) {
        TItemBoleto i;
        i.Nome = nome;
        i.Tipo = tipo;
        i.Retangulo = QRectF(mm(x), mm(y), mm(w), mm(h));
        fBanda.Itens.append(i);
        return fBanda.Itens.last();
    }

    TBandaBoleto& fBanda;
    Parte fParte;
    QString fSufixo;
};

// The printed words of a layout.
struct Vocabulario {
    // These defaults are the words of the general and Banestes layouts; vocabulario overrides them
    // only for Caixa and the unregistered layout.
    QString beneficiario = QStringLiteral("Beneficiário");
    QString agenciaCodigo = QStringLiteral("Agência/Código Beneficiario");
    QString agenciaCodigoAcento = QStringLiteral("Agência/Código Beneficiário");
    QString pagador = QStringLiteral("Pagador");
    QString cpfCnpj = QStringLiteral("CPF/CNPJ do Pagador");
    QString recibo = QStringLiteral("Recibo do Pagador");
    QString dataDocumento = QStringLiteral("Data do Documento");
    QString bancoCheque = QStringLiteral("banco pagador.");
    QString localPagamento =
        QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");
    QString instrucoes = QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                        "responsabilidade do beneficiário.)");
    QString especieMoeda = QStringLiteral("Espécie");
    QString quantidadeMoeda = QStringLiteral("Quantidade");
    QString valorMoeda = QStringLiteral("Valor");
    QString desconto = QStringLiteral("(-) Desconto/Abatimento");
    QString outrasDeducoes = QStringLiteral("(-) Outras Deduções");
    QString mora = QStringLiteral("(+) Mora/Multa");
    // When false, ficha leaves out the CIP box, and the unregistered layout puts its instalment
    // box in that spot.
    bool cip = true;
};

// Boleto and Boleto021 match neither branch and keep every default word.
Vocabulario vocabulario(TLayoutBoleto layout) {
    Vocabulario v;
    if (layout == TLayoutBoleto::Boleto104) {
        v.localPagamento = QStringLiteral("Local de Pagamento");
        v.instrucoes = QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
        v.especieMoeda = QStringLiteral("Espécie Moeda");
        v.quantidadeMoeda = QStringLiteral("Quantidade Moeda ");
        v.valorMoeda = QStringLiteral("xValor");
        v.desconto = QStringLiteral("(-) Desconto");
        v.outrasDeducoes = QStringLiteral("(-) Outras Deduções/Abatimentos");
        v.mora = QStringLiteral("(+) Mora/Multa/Juros");
        v.cip = false;
    } else if (layout == TLayoutBoleto::BoletoSemRegistro) {
        v.beneficiario = QStringLiteral("Cedente");
        v.agenciaCodigo = v.agenciaCodigoAcento = QStringLiteral("Agência/Código Cedente");
        v.pagador = QStringLiteral("Sacado");
        v.cpfCnpj = QStringLiteral("CPF/CNPJ do Sacado");
        v.recibo = QStringLiteral("Recibo do Sacado");
        v.dataDocumento = QStringLiteral("Data de Emissão");
        v.bancoCheque = QStringLiteral("banco sacado.");
        v.instrucoes = QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                      "responsabilidade do cedente.)");
        v.cip = false;
    }
    return v;
}

// Bank marks, bank name and bank code at the head of a band; the rule under them at `base`.
void cabecalho(Prancheta& p, TLayoutBoleto layout, int base) {
    // The band's part selects both the item names and, for the general layout, which marks are
    // drawn.
    const Parte parte = p.parte();
    switch (layout) {
    case TLayoutBoleto::Boleto:
        for (const Marca& m : marcasBoleto)
            if (parte != Parte::Entrega || m.naEntrega) p.marca(nomeMarca(m, parte), m.codigo, m.estreita);
        break;
    case TLayoutBoleto::Boleto021:
        p.marca(parte == Parte::Entrega  ? QStringLiteral("imgNomeBancoEntregaBanestes")
                : parte == Parte::Recibo ? QStringLiteral("imgNomeBancoBanestes1")
                                         : p.n("imgNomeBancoBanestes"),
                "021", false);
        break;
    case TLayoutBoleto::Boleto104:
        p.marca(p.n("imgNomeBanco"), "104", false);
        break;
    case TLayoutBoleto::BoletoSemRegistro:
        // HSBC's own mark and Real's, named as in the general layout.
        for (const Marca& m : {marcasBoleto[3], marcasBoleto[4]})
            p.marca(nomeMarca(m, parte), m.codigo, m.estreita);
        break;
    }
    const bool entrega = parte == Parte::Entrega;
    // Banestes has no bank-name text. The others put it right-aligned in the mark's area (x 2 to
    // 166). The delivery receipt uses slightly smaller print there: 12 px (9 pt) instead of 13 px,
    // and 21 px for the code instead of 24.
    if (layout != TLayoutBoleto::Boleto021)
        p.texto(p.n("txtNomeBanco"), QString(), 2, 8, fimMarca - 6, 20, entrega ? 12 : altNomeBanco, true,
                TAlinhamentoBoleto::Direita);
    // Both rules run from 2 px down to base, so they meet the horizontal rule drawn at base, which
    // closes the heading.
    p.vertical(fimMarca, 2, base - 2);
    p.vertical(fimCodigo, 2, base - 2);
    // The bank code fills the 82 px between the two rules, centred, and is as tall as the heading
    // allows (base − 2).
    p.texto(p.n("txtCodigoBanco"), QString(), fimMarca, 1, fimCodigo - fimMarca, base - 2,
            entrega ? 21 : altCodigoBanco, true, TAlinhamentoBoleto::Centro);
    p.horizontal(0, base, larguraBanda);
}

// Title over field: a box of the slip's grid, its left rule drawn when it does not start the row.
void caixa(Prancheta& p, const QString& lbl, const QString& caption, const QString& txt, int x, int y, int w,
           double alturaCampo = altCampo, bool negrito = false,
           TAlinhamentoBoleto alinhamento = TAlinhamentoBoleto::Esquerda) {
    // The first box of a row is inset 8 px and has no left rule, since the band edge serves; later
    // boxes are inset 4 px behind a 27 px rule. Example: x 540, w 178 gives a title at 544, 170 px
    // wide, and a field 13 px lower.
    const int margem = x == 0 ? 8 : 4;
    if (x > 0) p.vertical(x, y, 27);
    p.titulo(lbl, caption, x + margem, y + 2, w - margem - 4);
    // An empty field name draws the title alone.
    if (!txt.isEmpty()) p.campo(txt, x + margem, y + 13, w - margem - 4, alturaCampo, negrito, alinhamento);
}

// The slip proper, common to the payer's receipt, the registration slip and the compensation
// slip: payment place and due date, beneficiary, the document row, the currency row, the
// instructions beside the amounts, and the payer. Returns the top of what follows the payer.
int ficha(Prancheta& p, TLayoutBoleto layout, const Vocabulario& v, int topo) {
    const Parte parte = p.parte();
    const auto dir = TAlinhamentoBoleto::Direita;
    const int larguraDireita = larguraBanda - colunaDireita;

    // Payment place and due date.
    int y = topo;
    caixa(p, p.n("lblLocalPagamento"), v.localPagamento, p.n("txtLocalPagamento"), 0, y, colunaDireita);
    caixa(p, p.n("lblDataVencimento"), QStringLiteral("Vencimento"), p.n("txtDataVencimento"), colunaDireita,
          y, larguraDireita, altValor, true, dir);

    // Beneficiary: title, name and address line where the fill puts them when there is no
    // address (the layout's design).
    y += 28;
    p.horizontal(0, y, larguraBanda);
    // Looks up the table by the part's value minus one, so ficha may only be called for the parts
    // that table covers.
    const desenho::PosicaoBeneficiario& pos = desenho::beneficiarioSemEndereco[static_cast<int>(parte) - 1];
    p.titulo(p.n("lblNomeCedente"), v.beneficiario, 8, pos.tituloTopo, 100);
    p.campo(p.n("txtNomeCedente"), pos.nomeEsquerda, pos.nomeTopo, colunaDireita - 4 - pos.nomeEsquerda);
    // The address line is drawn hidden with 7 px print, and the unregistered layout has none at
    // all.
    if (layout != TLayoutBoleto::BoletoSemRegistro)
        p.campo(p.n("txtEnderecoCedente"), 48, pos.enderecoTopo, colunaDireita - 52, 7).Visivel = false;
    // The registration slip prints the accented "Beneficiário" caption; the receipt and
    // compensation slip print the unaccented one. In the unregistered layout both are "Cedente".
    caixa(p, p.n("lblAgenciaCodigoCedente"),
          parte == Parte::Registro ? v.agenciaCodigoAcento : v.agenciaCodigo, p.n("txtAgenciaCodigoCedente"),
          colunaDireita, y, larguraDireita, altCampo, false, dir);
    int alturaBeneficiario = 28;
    // Only the unregistered receipt gets this extra 21 px, which moves every later row down. That
    // is why its receipt band is 388 px instead of 367.
    if (layout == TLayoutBoleto::BoletoSemRegistro && parte == Parte::Recibo) {
        // The beneficiary's two address lines, and the bank's own box beside them.
        const int ye = y + 28;
        p.campo(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), 8, ye, colunaDireita - 12, 9);
        p.campo(QStringLiteral("txtCedenteCEPEstado"), 8, ye + 9, colunaDireita - 12, 9);
        p.vertical(colunaDireita, ye, 21);
        p.horizontal(colunaDireita, ye, larguraDireita);
        p.titulo(QStringLiteral("lblParaUsoBanco"), QStringLiteral("Para Uso do Banco"), colunaDireita + 4,
                 ye + 2, larguraDireita - 8);
        alturaBeneficiario += 21;
    }

    // Document row.
    y += alturaBeneficiario;
    p.horizontal(0, y, larguraBanda);
    caixa(p, p.n("lblDataDocumento"), v.dataDocumento, p.n("txtDataDocumento"), 0, y, 100);
    caixa(p, p.n("lblNumeroDocumento"), QStringLiteral("Número do Documento"), p.n("txtNumeroDocumento"), 100,
          y, 130);
    caixa(p, p.n("lblEspecieDocumento"), QStringLiteral("Espécie Doc."), p.n("txtEspecieDocumento"), 230, y,
          70);
    caixa(p, p.n("lblAceite"), QStringLiteral("Aceite"), p.n("txtAceite"), 300, y, 50);
    caixa(p, p.n("lblDataProcessamento"), QStringLiteral("Data do Processamento"),
          p.n("txtDataProcessamento"), 350, y, colunaDireita - 350);
    caixa(p, p.n("lblNossoNumero"), QStringLiteral("Nosso Número"), p.n("txtNossoNumero"), colunaDireita, y,
          larguraDireita, altCampo, false, dir);

    // Currency row; the unregistered layout prints the instalment where the others print the CIP.
    y += 28;
    p.horizontal(0, y, larguraBanda);
    caixa(p, p.n("lblUsoBanco"), QStringLiteral("Uso do Banco"), p.n("txtUsoBanco"), 0, y, 90);
    if (v.cip)
        caixa(p, parte == Parte::Recibo ? QStringLiteral("QRLabel1") : p.n("lblCIP"), QStringLiteral("CIP"),
              p.n("txtCIP"), 90, y, 50);
    else if (layout == TLayoutBoleto::BoletoSemRegistro)
        caixa(p, p.n("lblParcela"), QStringLiteral("Parcela"), p.n("txtParcela"), 90, y, 50);
    caixa(p, p.n("lblCarteira"), QStringLiteral("Carteira"), p.n("txtCarteira"), 140, y, 80);
    caixa(p, p.n("lblEspecieMoeda"), v.especieMoeda, p.n("txtEspecieMoeda"), 220, y, 70);
    caixa(p, p.n("lblQuantidadeMoeda"), v.quantidadeMoeda, p.n("txtQuantidadeMoeda"), 290, y, 120);
    caixa(p, p.n("lblValorMoeda"), v.valorMoeda, p.n("txtValorMoeda"), 410, y, colunaDireita - 410);
    caixa(p, p.n("lblValorDocumento"), QStringLiteral("(=) Valor do Documento"), p.n("txtValorDocumento"),
          colunaDireita, y, larguraDireita, altValor, true, dir);

    // Instructions beside the five amounts.
    y += 28;
    p.horizontal(0, y, larguraBanda);
    p.titulo(p.n("lblInstrucoes"), v.instrucoes, 8, y + 2, colunaDireita - 12);
    // Memo 108 px tall with 9 px lines, under the title and inside the 125 px beside the five
    // amounts.
    p.memo(p.n("txtInstrucoes"), QString(), 8, y + 14, colunaDireita - 12, 108, 9);
    p.vertical(colunaDireita, y, 125);
    const struct {
        const char* lbl;
        QString caption;
        const char* txt;
    } valores[] = {
        {"lblValorDescontoAbatimento", v.desconto, "txtValorDescontoAbatimento"},
        {"lblOutrasDeducoes", v.outrasDeducoes, "txtValorDescontoAbatimentoB"},
        {"lblValorMoraMulta", v.mora, "txtValorMoraMulta"},
        {"lblOutrosAcrescimos", QStringLiteral("(+) Outros Acréscimos"), "txtValorMoraMultaB"},
        {"lblValorCobrado", QStringLiteral("(=) Valor Cobrado"), "txtValorCobrado"},
    };
    // The amounts stack every 25 px (offsets 0, 25, 50, 75 and 100). A separating rule goes above
    // each amount but the first, since the instructions' rule already tops that one. The vertical
    // rule's 125 px spans all five.
    for (int k = 0; k < 5; ++k) {
        const int yk = y + 25 * k;
        if (k > 0) p.horizontal(colunaDireita, yk, larguraDireita);
        p.titulo(p.n(valores[k].lbl), valores[k].caption, colunaDireita + 4, yk + 2, larguraDireita - 8);
        p.campo(p.n(valores[k].txt), colunaDireita + 4, yk + 10, larguraDireita - 8, altValor, true, dir);
    }

    // Payer, its tax number and address; the guarantor; the write-off code.
    y += 125;
    p.horizontal(0, y, larguraBanda);
    p.titulo(p.n("lblSacado"), v.pagador, 8, y + 3, 50);
    p.campo(p.n("txtSacadoNome"), 60, y + 1, colunaDireita - 64);
    p.campo(p.n("txtSacadoRuaNumeroComplemento"), 60, y + 14, colunaDireita - 64);
    p.campo(p.n("txtSacadoCEPBairroCidadeEstado"), 60, y + 27, colunaDireita - 64);
    p.titulo(p.n("lblSacadoCPFCGC"), v.cpfCnpj, colunaDireita + 4, y + 2, larguraDireita - 8);
    p.campo(p.n("txtSacadoCPFCGC"), colunaDireita + 4, y + 12, larguraDireita - 8);
    p.titulo(p.n("lblCodigoBaixa"), QStringLiteral("Código de Baixa"), colunaDireita + 4, y + 28,
             larguraDireita - 8);
    p.campo(p.n("txtCodigoBaixa"), colunaDireita + 4, y + 38, larguraDireita - 8);
    // The registration slip has no guarantor line; the payer's block is still 58 px tall there.
    if (parte != Parte::Registro) {
        p.titulo(p.n("lblSacadoAvalista"), QStringLiteral("Sacador / Avalista "), 8, y + 44, 70);
        p.campo(p.n("txtSacadoAvalistaNome"), 80, y + 42, 300);
        p.campo(p.n("txtSacadoAvalistaCPFCGC"), 384, y + 42, colunaDireita - 388);
    }
    // Returns the foot's top. For a heading rule at base 30 the rows run 30, 58, 86, 114, 142 and
    // 267, so ficha returns 325; with base 32 it returns 327.
    y += 58;
    p.horizontal(0, y, larguraBanda);
    return y;
}

// Banestes prints its ASBACE key under the instructions of three bands.
void chaveAsbace(Prancheta& p, const QString& nome, int x, int y, int w) {
    // A fixed bold caption 12 px tall; the name is the only thing that differs among the three
    // bands.
    p.texto(nome, QStringLiteral("CHAVE ASBACE"), x, y, w, 12, altTitulo, true);
}

void comprovanteEntrega(TBandaBoleto& b, TLayoutBoleto layout, const Vocabulario& v) {
    Prancheta p(b, Parte::Entrega);
    // Heading height: cabecalho draws its closing rule at y 28, where the first row of cells
    // starts.
    const int base = 28;
    const auto dir = TAlinhamentoBoleto::Direita;
    cabecalho(p, layout, base);
    p.texto(QStringLiteral("lblComprovanteEntrega"), QStringLiteral("Comprovante de Entrega"), fimCodigo + 2,
            6, larguraBanda - fimCodigo - 2, 20, altTituloBanda, true, dir);

    // Left: the slip's data in four rows; right: the reasons the slip was not delivered.
    constexpr int fim = 460;
    // Rows end at fim (460); the right part from fim + 4 holds the non-delivery reasons.
    auto linha = [&](int y) { p.horizontal(0, y, fim); };
    // Like caixa, but with a 26 px rule and a 9 px field 12 px below the cell's top. A null field
    // name leaves the cell for a handwritten entry, as in the signature row.
    auto celula = [&](const char* lbl, const QString& caption, const char* txt, int x, int y, int w,
                      TAlinhamentoBoleto al = TAlinhamentoBoleto::Esquerda) {
        const int margem = x == 0 ? 8 : 4;
        if (x > 0) p.vertical(x, y, 26);
        p.titulo(QString::fromLatin1(lbl), caption, x + margem, y + 2, w - margem - 4);
        if (txt) p.campo(QString::fromLatin1(txt), x + margem, y + 12, w - margem - 4, 9, false, al);
    };
    celula("lblNomeCedenteEntrega", v.beneficiario, "txtNomeCedenteEntrega", 0, 28, 290);
    celula("lblAgenciaCodigoCedenteEntrega", v.agenciaCodigoAcento, "txtAgenciaCodigoCedenteEntrega", 290, 28,
           fim - 290, dir);
    linha(54);
    celula("lblSacadoEntrega", v.pagador, "txtSacadoNomeEntrega", 0, 54, 290);
    celula("lblNossoNumeroEntrega", QStringLiteral("Nosso Número"), "txtNossoNumeroEntrega", 290, 54,
           fim - 290, dir);
    linha(80);
    celula("lblDataVencimentoEntrega", QStringLiteral("Vencimento"), "txtDataVencimentoEntrega", 0, 80, 90);
    celula("lblNumeroDocumentoEntrega", QStringLiteral("N. do Documento"), "txtNumeroDocumentoEntrega", 90,
           80, 90);
    celula("lblEspecieMoedaEntrega", QStringLiteral("Espécie Moeda"), "txtEspecieMoedaEntrega", 180, 80, 70);
    // Wide enough for its caption whole; the amount's box keeps ample room.
    celula("lblDataProcessamentoEntrega", QStringLiteral("Data Processamento"), "txtDataProcessamentoEntrega",
           250, 80, 88);
    celula("lblValorDocumentoEntrega", QStringLiteral("Valor do Documento"), "txtValorDocumentoEntrega", 338,
           80, fim - 338, dir);
    linha(106);
    celula("lblLocalPagamentoEntrega", QStringLiteral("Local de Pagamento"), "txtLocalPagamentoEntrega", 0,
           106, fim);
    linha(132);
    p.titulo(QStringLiteral("lblRecebiEntrega"), QStringLiteral("Recebi(emos) o bloqueto"), 8, 134, 280);
    linha(146);
    celula("lblDataRecebimentoEntrega", QStringLiteral("Data"), nullptr, 0, 146, 100);
    celula("lblAssinaturaEntrega", QStringLiteral("Assinatura"), nullptr, 100, 146, 190);
    celula("lblDataEntregadorEntrega", QStringLiteral("Data"), nullptr, 290, 146, 70);
    celula("lblEntregadorEntrega", QStringLiteral("Entregador"), nullptr, 360, 146, fim - 360);

    // The reasons' divider runs from the heading rule at 28 down 154 px to 182, just above the cut
    // at 184.
    p.vertical(fim + 4, base, 154);
    p.titulo(QStringLiteral("lblMotivosEntrega"),
             QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"), fim + 8, base + 3,
             larguraBanda - fim - 10);
    const char* motivos[] = {"(  ) Mudou-se",
                             "(  ) Recusado",
                             "(  ) Desconhecido",
                             "(  ) Ausente",
                             "(  ) Não Procurado",
                             "(  ) Endereço insuficiente",
                             "(  ) Não existe n. indicado",
                             "(  ) Falecido",
                             "(  ) Outros(anotar no verso)"};
    // The first five reasons fill column 0 and the other four column 1, 120 px to the right. For
    // example, k 6 falls in column 1, row 1, at y base + 33.
    for (int k = 0; k < 9; ++k) {
        const int coluna = k < 5 ? 0 : 1;
        const int linhaMotivo = k < 5 ? k : k - 5;
        p.titulo(QStringLiteral("lblMotivo%1Entrega").arg(k + 1), QString::fromUtf8(motivos[k]),
                 fim + 10 + coluna * 120, base + 18 + linhaMotivo * 15, coluna ? 124 : 116);
    }
    // The cut line sits 3 px above the band's 187 px end.
    p.corte(184);
}

void reciboPagador(TBandaBoleto& b, TLayoutBoleto layout, const Vocabulario& v) {
    Prancheta p(b, Parte::Recibo);
    const int base = 30;
    const auto dir = TAlinhamentoBoleto::Direita;
    const int xDireita = fimCodigo + 2;
    const int wDireita = larguraBanda - xDireita;
    cabecalho(p, layout, base);

    // The heading's right side holds the digitable line or the band's title; the other one goes
    // to the foot, above the mechanical authentication.
    const int pe = ficha(p, layout, v, base);
    // These heights must match the ones desenhar gives the receipt band, since the cut line goes 2
    // px above the band's end. Example: Caixa's help memo ends at pe + 65 = 390 with pe 325, which
    // is the Caixa band height.
    const int fimBanda = layout == TLayoutBoleto::Boleto104           ? 390
                         : layout == TLayoutBoleto::BoletoSemRegistro ? 388
                                                                      : 367;
    switch (layout) {
    case TLayoutBoleto::Boleto:
    case TLayoutBoleto::Boleto021:
        // In the general and Banestes layouts, the digitable line and the receipt's title share
        // the same heading rectangle, and a second title goes to the foot.
        p.campo(QStringLiteral("txtLinhaDigitavel"), xDireita, 8, wDireita, altTituloBanda, false, dir);
        p.texto(QStringLiteral("lblReciboSacado"), v.recibo, xDireita, 6, wDireita, 20, altTituloBanda, true,
                dir);
        p.texto(QStringLiteral("lblReciboPagador"), v.recibo, colunaDireita, pe + 16,
                larguraBanda - colunaDireita, 20, altTituloBanda, true, dir);
        break;
    case TLayoutBoleto::Boleto104:
        p.campo(QStringLiteral("txtLinhaDigitavel4"), xDireita, 8, wDireita, altTituloBanda, false, dir);
        p.texto(QStringLiteral("lblReciboSacado"), v.recibo, colunaDireita, pe + 16,
                larguraBanda - colunaDireita, 20, altTituloBanda, true, dir);
        break;
    case TLayoutBoleto::BoletoSemRegistro:
        p.texto(QStringLiteral("lblCNR"), QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"), xDireita, 6,
                wDireita, 20, altTituloBanda, true, dir);
        p.texto(QStringLiteral("lblReciboSacado"), v.recibo, colunaDireita, pe + 16,
                larguraBanda - colunaDireita, 20, altTituloBanda, true, dir);
        break;
    }

    p.titulo(QStringLiteral("lblCheque1"),
             QStringLiteral("Recebimento através do cheque núm.                             do banco"), 8,
             pe + 3, 320);
    p.titulo(QStringLiteral("lblCheque2"),
             QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"), 8, pe + 14,
             320);
    // The third cheque line takes its wording from the vocabulary, so it reads "banco sacado." in
    // the unregistered layout.
    p.titulo(QStringLiteral("lblCheque3"), v.bancoCheque, 8, pe + 25, 320);
    p.titulo(QStringLiteral("lblAutenticacaoMecanica"), QStringLiteral("Autenticação mecânica"),
             colunaDireita + 4, pe + 3, larguraBanda - colunaDireita - 8);
    if (layout == TLayoutBoleto::Boleto021)
        chaveAsbace(p, QStringLiteral("txtChaveASBACE1"), 330, pe + 25, colunaDireita - 332);
    if (layout == TLayoutBoleto::Boleto104)
        p.memo(QStringLiteral("txtAtendimentoCaixa"),
               QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                              "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                              "Ouvidoria: 0800 725 7474 - caixa.gov.br"),
               0, pe + 38, larguraBanda, 27, 7, TAlinhamentoBoleto::Centro);
    // Cut 2 px above the band's end. For the general layout the foot title ends at pe + 36 = 361
    // and the cut is at 365.
    p.corte(fimBanda - 2);
}

void fichaRegistro(TBandaBoleto& b, TLayoutBoleto layout, const Vocabulario& v) {
    Prancheta p(b, Parte::Registro);
    // With base 29 ficha returns 324; the authentication title and the Banestes key sit 2 px
    // below, and the cut at 337 stays inside the 339 px band.
    const int base = 29;
    cabecalho(p, layout, base);
    p.texto(QStringLiteral("lblFichaCaixa"), QStringLiteral("Ficha de Registro"), fimCodigo + 2, 6,
            larguraBanda - fimCodigo - 2, 20, altTituloBanda, true, TAlinhamentoBoleto::Direita);
    const int pe = ficha(p, layout, v, base);
    p.titulo(QStringLiteral("lblAutenticacaoMecanica2"), QStringLiteral("Autenticação mecânica"),
             colunaDireita + 4, pe + 2, larguraBanda - colunaDireita - 8);
    if (layout == TLayoutBoleto::Boleto021) chaveAsbace(p, QStringLiteral("txtChaveASBACE2"), 8, pe + 2, 300);
    p.corte(337);
}

void fichaCompensacao(TBandaBoleto& b, TLayoutBoleto layout, const Vocabulario& v) {
    Prancheta p(b, Parte::Compensacao);
    // With base 32 ficha returns 327. The bar code then spans 329 to 378, which is exactly the
    // band height desenhar gives every layout but Caixa (380).
    const int base = 32;
    cabecalho(p, layout, base);
    p.campo(QStringLiteral("txtLinhaDigitavel3"), fimCodigo + 2, 8, larguraBanda - fimCodigo - 2, 16, false,
            TAlinhamentoBoleto::Direita);
    const int pe = ficha(p, layout, v, base);
    // The bar code sits 8 pixels in from the slip's edge, 13 mm high.
    p.barras(QStringLiteral("imgCodigoBarras3"), 8, pe + 2, 49);
    p.titulo(QStringLiteral("lblAutenticacaoMecanica3"),
             QStringLiteral("Autenticação mecânica - Ficha de Compensação"), 420, pe + 3, larguraBanda - 424,
             TAlinhamentoBoleto::Direita);
    if (layout == TLayoutBoleto::Boleto021)
        chaveAsbace(p, QStringLiteral("txtChaveASBACE3"), 420, pe + 18, larguraBanda - 424);
}

// Bands start printed, on page 0 at top 0, until Paginar places them; the height is converted from
// pixels like the item positions.
TBandaBoleto banda(const char* nome, int alturaPixels) {
    TBandaBoleto b;
    b.Nome = QString::fromLatin1(nome);
    b.Altura = mm(alturaPixels);
    return b;
}

} // namespace

QString NomeLayout(TLayoutBoleto layout) {
    switch (layout) {
    case TLayoutBoleto::Boleto:
        return QStringLiteral("TBoleto");
    case TLayoutBoleto::Boleto021:
        return QStringLiteral("TBoleto021");
    case TLayoutBoleto::Boleto104:
        return QStringLiteral("TBoleto104");
    case TLayoutBoleto::BoletoSemRegistro:
        return QStringLiteral("TBoletoSemRegistro");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

namespace {

// Builds one layout from scratch: the vocabulary first, then each band drawn into its own list.
TMapaBoleto desenhar(TLayoutBoleto layout) {
    const Vocabulario v = vocabulario(layout);
    TMapaBoleto mapa;
    mapa.Layout = layout;

    TBandaBoleto entrega = banda(BandaComprovanteEntrega, 187);
    comprovanteEntrega(entrega, layout, v);
    TBandaBoleto recibo = banda(BandaReciboPagador, layout == TLayoutBoleto::Boleto104           ? 390
                                                    : layout == TLayoutBoleto::BoletoSemRegistro ? 388
                                                                                                 : 367);
    reciboPagador(recibo, layout, v);
    TBandaBoleto registro = banda(BandaFichaRegistro, 339);
    fichaRegistro(registro, layout, v);
    TBandaBoleto compensacao = banda(BandaFichaCompensacao, layout == TLayoutBoleto::Boleto104 ? 380 : 378);
    fichaCompensacao(compensacao, layout, v);
    // The list order is the print order Paginar follows: delivery receipt, payer's receipt,
    // registration slip, compensation slip.
    mapa.Bandas = {entrega, recibo, registro, compensacao};
    mapa.Paginar();

    // The index is built after every band is final, so each stored (band, item) pair points at the
    // item as designed. Nameless rules are skipped. If a name occurs twice, the later item
    // overwrites the earlier in the index.
    auto indice = std::make_shared<QHash<QString, std::pair<int, int>>>();
    for (int b = 0; b < mapa.Bandas.size(); ++b)
        for (int i = 0; i < mapa.Bandas[b].Itens.size(); ++i)
            if (!mapa.Bandas[b].Itens[i].Nome.isEmpty()) indice->insert(mapa.Bandas[b].Itens[i].Nome, {b, i});
    // Copies of the map share this index, which is never modified afterward, so posicao must check
    // each hit against the copy's own lists.
    mapa.Indice = std::move(indice);
    return mapa;
}

// Where a named item is: (band, item), or (-1, -1).
std::pair<int, int> posicao(const TMapaBoleto& m, const QString& nome) {
    if (nome.isEmpty()) return {-1, -1};
    if (m.Indice) {
        // The stored pair is used only when it lies inside the current lists and the item there
        // still bears the name. A copy whose items were inserted or removed fails this check and
        // falls through to the scan.
        const auto p = m.Indice->value(nome, {-1, -1});
        if (p.first >= 0 && p.first < m.Bandas.size() && p.second < m.Bandas.at(p.first).Itens.size() &&
            m.Bandas.at(p.first).Itens.at(p.second).Nome == nome)
            return p;
    }
    // The scan returns the first match in band order, then item order.
    for (int b = 0; b < m.Bandas.size(); ++b)
        for (int i = 0; i < m.Bandas.at(b).Itens.size(); ++i)
            if (m.Bandas.at(b).Itens.at(i).Nome == nome) return {b, i};
    return {-1, -1};
}

// Returns the first band of that name, or −1 when there is none.
int posicaoBanda(const TMapaBoleto& m, const QString& nome) {
    for (int b = 0; b < m.Bandas.size(); ++b)
        if (m.Bandas.at(b).Nome == nome) return b;
    return -1;
}

} // namespace

// Each layout is drawn once; a fill works on its own copy.
TMapaBoleto DesenhoBoleto(TLayoutBoleto layout) {
    // Built once, on first call, with C++ thread-safe static initialization. The array is indexed
    // by the enumerator's value, so its order must follow the enum's declaration order.
    static const TMapaBoleto desenhos[] = {
        desenhar(TLayoutBoleto::Boleto), desenhar(TLayoutBoleto::Boleto021),
        desenhar(TLayoutBoleto::Boleto104), desenhar(TLayoutBoleto::BoletoSemRegistro)};
    return desenhos[static_cast<int>(layout)];
}

// The writing accessors reach the items through the lists' own writing access, so that a copy
// that still shares its lists with the stored design gets lists of its own first.
TItemBoleto* TMapaBoleto::Item(const QString& nome) {
    const auto [b, i] = posicao(*this, nome);
    // The returned pointer stays valid only until the map's band or item lists change.
    return b < 0 ? nullptr : &Bandas[b].Itens[i];
}

const TItemBoleto* TMapaBoleto::Item(const QString& nome) const {
    const auto [b, i] = posicao(*this, nome);
    // at() keeps const access from detaching lists that are still shared with the stored design.
    return b < 0 ? nullptr : &Bandas.at(b).Itens.at(i);
}

TBandaBoleto* TMapaBoleto::Banda(const QString& nome) {
    const int b = posicaoBanda(*this, nome);
    return b < 0 ? nullptr : &Bandas[b];
}

const TBandaBoleto* TMapaBoleto::Banda(const QString& nome) const {
    const int b = posicaoBanda(*this, nome);
    return b < 0 ? nullptr : &Bandas.at(b);
}

void TMapaBoleto::Paginar() {
    // With the default A4 and margins, bands are laid between 5 mm and 297 mm.
    const double inicio = Margens.top();
    const double fim = Pagina.height() - Margens.bottom();
    int pagina = 0;
    double y = inicio;
    for (TBandaBoleto& b : Bandas) {
        // Bands that are not printed keep whatever page and top they last had and take no room.
        if (!b.Impressa) continue;
        // A band taller than a whole page still starts at a page's top and is clipped there.
        if (y + b.Altura > fim + 1e-9 && y > inicio) {
            ++pagina;
            y = inicio;
        }
        b.Pagina = pagina;
        b.Topo = y;
        y += b.Altura;
    }
    Paginas = pagina + 1;
}

QRectF TMapaBoleto::RetanguloNaPagina(const TBandaBoleto& banda, const TItemBoleto& item) const {
    // Page coordinates are band coordinates moved right by the left margin and down by the band's
    // top; the band's Pagina says which page. Example: an item at (2, 3) in a band with top 55
    // lands at (12, 58).
    return item.Retangulo.translated(Margens.left(), banda.Topo);
}

} // namespace brexa::bankslips
