/*
 * Decides, from plain values, which controls of the tax-line editor are open and which taxation
 * choices and numbers are reset, and computes a line's tax and the other tax's amount.
 * HabilitaDesabilitaTributacao and TipoImpostoEscolhido each fill a ResultadoTributacao that the
 * caller applies. Both grey or whiten edits through the same two helpers, so an edit's enabled
 * state and colour change together. Nothing is kept between calls.
 */
#include "invoices/tributos/LinhasNota.h"

namespace brexa::invoices::tributos {

namespace {

void cinzaLinha(EstadosControles& e, const char* nome) {
    EstadoControle& c = e[QString::fromLatin1(nome)];
    c.habilitado = false;
    c.cor = Cor::Menu;
}

void brancoLinha(EstadosControles& e, const char* nome) {
    EstadoControle& c = e[QString::fromLatin1(nome)];
    c.habilitado = true;
    c.cor = Cor::Janela;
}

// Positions with no rate of their own: Isentas, Outras and Difirenca.
bool semAliquotaLinha(int posicao) {
    return posicao == Isentas || posicao == Outras || posicao == Difirenca;
}

} // namespace

ResultadoTributacao HabilitaDesabilitaTributacao(const LinhaTributacao& l) {
    ResultadoTributacao r;
    EstadosControles& e = r.controles;
    // Freight invoices and the full item tab take this branch and skip the tax-type rules below.
    // Only a typed line, being inserted or edited, is opened here.
    if (l.notaFrete || l.abaItensVisivel) {
        const bool manual = (l.estado == EstadoLinha::Insercao && !l.notaFrete) ||
                            (l.estado == EstadoLinha::Edicao && !l.notaFrete && l.origem == u"M");
        if (manual) {
            for (const char* n : {"DBEdit6", "cxDBRadioGroup1", "cx"})
                e[QString::fromLatin1(n)].habilitado = true;
            // A new line starts as exempt. All five taxation items are set, and only Isentas and
            // Outras are enabled.
            if (l.estado == EstadoLinha::Insercao) r.novaPosicaoTributacao = Isentas;
            for (int i = 0; i < 5; ++i)
                r.itensTributacao[i] = i == Isentas || i == Outras;
            cinzaLinha(e, "DBEdit7");
            cinzaLinha(e, "DBEdit8");
            for (const char* n : {"DBEdit6", "DBEdit5", "DBEdit9"})
                brancoLinha(e, n);
        } else {
            for (const char* n : {"DBEdit6", "DBEdit7", "DBEdit8", "DBEdit5"})
                cinzaLinha(e, n);
            e[QStringLiteral("cx")].habilitado = false;
            e[QStringLiteral("cxDBRadioGroup1")].habilitado = false;
        }
        return r;
    }
    int posicao = l.posicaoTributacao;
    const auto zera = [&] {
        cinzaLinha(e, "DBEdit7");
        cinzaLinha(e, "DBEdit8");
        r.zeraAliquota = r.zeraImposto = true;
    };
    // For types other than 1: type 2 also removes ST and moves a line that was on ST to Isentas.
    // Without IPI recovery, the rate and tax are greyed whatever the position.
    if (l.tipoImposto != 1) {
        if (l.tipoImposto == 2) {
            r.itensTributacao[SubstituicaoTributaria] = false;
            if (posicao == SubstituicaoTributaria) r.novaPosicaoTributacao = posicao = Isentas;
        }
        if (semAliquotaLinha(posicao)) {
            zera();
            brancoLinha(e, "DBEdit5");
        } else if (posicao == Tributado) {
            brancoLinha(e, "DBEdit7");
            brancoLinha(e, "DBEdit8");
            cinzaLinha(e, "DBEdit5");
        }
        if (!l.recuperaIpi) {
            r.itensTributacao[SubstituicaoTributaria] = false;
            cinzaLinha(e, "DBEdit7");
            cinzaLinha(e, "DBEdit8");
        }
        return r;
    }
    r.itensTributacao[SubstituicaoTributaria] = true;
    brancoLinha(e, "DBEdit5");
    if (semAliquotaLinha(posicao)) {
        zera();
        brancoLinha(e, "DBEdit5");
    } else if (posicao == SubstituicaoTributaria || posicao < 0) {
        cinzaLinha(e, "DBEdit7");
        r.zeraAliquota = true;
        brancoLinha(e, "DBEdit8");
        cinzaLinha(e, "DBEdit5");
    } else if (posicao == Tributado) {
        brancoLinha(e, "DBEdit7");
        brancoLinha(e, "DBEdit8");
        cinzaLinha(e, "DBEdit5");
    }
    return r;
}

ResultadoTributacao TipoImpostoEscolhido(int posicaoImposto, int posicaoTributacao, bool recuperaIpi) {
    ResultadoTributacao r;
    // Only type position 1 changes anything; any other type returns an empty result.
    if (posicaoImposto != 1) return r;
    if (!recuperaIpi) {
        cinzaLinha(r.controles, "DBEdit7");
        cinzaLinha(r.controles, "DBEdit8");
        r.zeraAliquota = r.zeraImposto = true;
    } else if (!(posicaoTributacao >= Isentas && posicaoTributacao <= Difirenca)) {
        brancoLinha(r.controles, "DBEdit7");
        brancoLinha(r.controles, "DBEdit8");
        cinzaLinha(r.controles, "DBEdit5");
    }
    return r;
}

// For example, rate 12 on base 250 gives 30.
Decimal ImpostoDaLinha(Decimal aliquota, Decimal base) {
    return aliquota * base / Decimal(100);
}

// For example, base 123.45 at 7.5 gives 9.25875 before Redonda takes it to two places.
Decimal OutroImpostoPelaBase(Decimal base, Decimal aliquota) {
    return Redonda(base * aliquota / Decimal(100), 2);
}

Decimal OutroImpostoPelaAliquota(Decimal base, Decimal aliquota) {
    return aliquota / Decimal(100) * base;
}

} // namespace brexa::invoices::tributos
