// Control states of the release boxes and of the edits that follow a situation or a category.

#include "invoices/tributos/Aparencia_p.h"

namespace brexa::invoices::tributos {

using namespace detalhe;

const EstadoControle* EstadosControles::busca(const QString& nome) const {
    const auto it = m_estados.find(nome);
    return it == m_estados.end() ? nullptr : &it->second;
}

// Each field of `depois` overrides the one here only where it tests true, so a later set changes
// just what it sets; a name not yet here first gets a new entry.
void EstadosControles::junta(const EstadosControles& depois) {
    for (const auto& [nome, d] : depois.m_estados) {
        EstadoControle& e = m_estados[nome];
        if (d.habilitado) e.habilitado = d.habilitado;
        if (d.somenteLeitura) e.somenteLeitura = d.somenteLeitura;
        if (d.cor) e.cor = d.cor;
        if (d.fonte) e.fonte = d.fonte;
        if (d.marcado) e.marcado = d.marcado;
        if (d.visivel) e.visivel = d.visivel;
        if (d.campo) e.campo = d.campo;
    }
}

EstadosControles AplicaLiberacaoCampo(const QString& edit, bool caixaPresente, bool caixaMarcada) {
    EstadosControles c;
    // With no box the edit gets no state at all; with a box, the tick alone decides between
    // released and read-only.
    if (caixaPresente) liberado(c[edit], caixaMarcada);
    return c;
}

EstadosControles AplicaLiberacaoValor(const QString& editValor, const QString& caixaNome, Decimal base,
                                      Decimal aliquota, bool caixaMarcada) {
    EstadosControles c;
    if (caixaNome.isEmpty()) return c;
    // A box can be ticked only with both a positive base and a positive rate. Base 100 with rate 0
    // disables and unticks it, and the value edit stays read-only even if the clerk had ticked the
    // box.
    const bool podeLiberar = base > 0 && aliquota > 0;
    caixa(c[caixaNome], podeLiberar);
    liberado(c[editValor], podeLiberar && caixaMarcada);
    return c;
}

EstadosControles HabilitaIcmsDestacado(int tipoTributacao) {
    EstadosControles c;
    EstadoControle& e = c["Edt_ValorIcmsDestacadoNfe"];
    // Taxation type 1 locks the edit in the menu colour; any other type leaves it editable.
    const bool habilitado = tipoTributacao != 1;
    habilita(e, habilitado, Cor::Menu);
    e.somenteLeitura = !habilitado;
    e.fonte = habilitado ? CorFonte::Preta : CorFonte::TextoJanela;
    return c;
}

Habilitacao HabilitaDesoneracao(int regime) {
    Habilitacao h;
    habilita(h.controles["DBEdit25"], regime == 1, Cor::Menu);
    habilita(h.controles["DBEdit26"], regime == 1, Cor::Menu);
    // A regime other than 0 or 1 disables the two edits but keeps their values.
    h.zeraCampos = regime == 0;
    return h;
}

Habilitacao HabilitaDiferimento(const QString& edit, int diferimento) {
    Habilitacao h;
    EstadoControle& e = h.controles[edit];
    e.habilitado = diferimento == 1;
    e.cor = diferimento == 1 ? Cor::Branco : Cor::Menu;
    h.zeraCampos = diferimento != 1;
    return h;
}

EstadosControles ConfiguraAbaDifal(const QString& cfop) {
    EstadosControles c;
    const QString t = cfop.trimmed();
    // A CFOP that begins with 2 or 3 after trimming, such as " 2102", shows the tab; "1102" hides
    // it.
    const bool interestadual = t.startsWith(u'2') || t.startsWith(u'3');
    c["tbDifal"].habilitado = interestadual;
    c["tbDifal"].visivel = interestadual;
    return c;
}

EstadosControles CaixasCreditoPisCofins(const std::optional<LinhaSituacaoPisCofins>& linha) {
    EstadosControles c;
    if (!linha) return c;
    // Both boxes are always disabled; they are ticked only when the row's taxation type and
    // average-cost flag are both 1.
    const bool credita = linha->CODIGO_TIPO_TRIBUTACAO == 1 && linha->INCIDE_CUSTO_MEDIO == 1;
    for (const char* nome : {"cbPis", "cbCofins"}) {
        c[nome].marcado = credita;
        c[nome].habilitado = false;
    }
    return c;
}

} // namespace brexa::invoices::tributos
