// The answers of the incoming-item tax rules: situation codes, CFOP, credits, natural-person
// suppliers and the ICMS relief.

#include "invoices/tributos/Aparencia_p.h"

#include <QCoreApplication>

namespace brexa::invoices::tributos {

using namespace detalhe;

namespace {

// An error message with no title.
Mensagem erro(const QString& texto) {
    return Mensagem{Mensagem::Tipo::Erro, QString(), texto};
}

// Marks the check invalid and adds the error. Callers return right after, except where the value
// boxes must still be set.
void recusa(ResultadoValidacao& r, const QString& texto) {
    r.valido = false;
    r.mensagens.push_back(erro(texto));
}

// A value edit with its release box: the box can be ticked only while `podeLiberar`, and the value is
// writable only while the box is ticked.
void caixaDeValor(EstadosControles& c, const AlvoSituacao& alvo, bool podeLiberar) {
    // A target without a box name leaves both the box and the value edit untouched.
    if (alvo.liberacao.isEmpty()) return;
    caixa(c[alvo.liberacao], podeLiberar);
    liberado(c[alvo.editValor], podeLiberar && alvo.liberacaoMarcada);
}

// The rate edit follows `habilitados`. When it is closed, the result asks the caller to zero both
// rate and value, as the release handler does.
void aliquotaEValor(ResultadoValidacao& r, const AlvoSituacao& alvo, bool habilitados) {
    habilita(r.controles[alvo.editAliquota], habilitados, Cor::Menu);
    if (!habilitados) r.zeraAliquotaEValor = true;
}

} // namespace

// `mostra` turns on the zero-rate and zero-value messages. Without it, only the controls and the
// zeroing flag result. A code with no row is refused before any control is set.
ResultadoValidacao ValidaSituacaoIcms(const QString& cst, bool mostra, const AlvoSituacao& alvo,
                                      bool transferencia, bool regime, int ressarcimentoSt,
                                      const std::optional<LinhaSituacaoIcms>& linha) {
    ResultadoValidacao r;
    if (!linha) {
        recusa(r, QCoreApplication::translate(
                      "Tributos", "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        return r;
    }
    // Type 1 is what this check treats as taxed; every other type takes the untaxed path below.
    const bool tributado = linha->CODIGO_TIPO_TRIBUTACAO == 1;
    if (ressarcimentoSt == 0 && tributado && mostra) {
        // Reported, but the save goes on: a deferred ICMS may have no value.
        if (alvo.aliquota <= 0)
            r.mensagens.push_back(erro(QCoreApplication::translate(
                "Tributos", "A alíquota de ICMS deve ser maior que zero. Por favor verifique!")));
        else if (alvo.valor <= 0 && linha->DIFERIMENTO == 0)
            r.mensagens.push_back(erro(QCoreApplication::translate(
                "Tributos", "O valor de ICMS deve ser maior que zero. Por favor verifique!")));
    }
    const bool especial = transferencia || regime;
    const bool cst090 = cst == QLatin1String("090");
    // For example, an untaxed code with no transfer or special regime locks the rate when mostra
    // is false. An untaxed code with transfer or regime locks it unless the code is "090". A taxed
    // code never locks it.
    const bool trava =
        (!tributado && !mostra && !transferencia && !regime) || (!tributado && especial && !cst090);
    aliquotaEValor(r, alvo, !trava);
    // The value can be released for a taxed code, or for code "090" under transfer or special
    // regime, the same case in which the rate stays open.
    caixaDeValor(r.controles, alvo, tributado || (especial && cst090));
    return r;
}

// Checks an IPI situation against its row. Unlike ICMS, a zero rate or value is refused with
// focus, but only when mostra is set and the code is taxed at a nonzero rate.
ResultadoValidacao ValidaSituacaoIpi(bool mostra, const AlvoSituacao& alvo,
                                     const std::optional<LinhaSituacaoIpi>& linha) {
    ResultadoValidacao r;
    if (!linha) {
        recusa(r, QCoreApplication::translate(
                      "Tributos", "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
        return r;
    }
    // Only codes of operation "E" are accepted; the message calls them entry codes.
    if (linha->OPERACAO != QLatin1String("E")) {
        recusa(r, QCoreApplication::translate("Tributos", "Código Situação Tributária de IPI informado não é "
                                                          "de operações de entrada. Por Favor verifique!"));
        return r;
    }
    const bool tributado = linha->CODIGO_TIPO_TRIBUTACAO == 1;
    // These returns leave the rate edit and the box unset, so the focused edit keeps the state it
    // had.
    if (tributado && linha->TRIBUTADO_ALIQUOTA_ZERO == 0 && mostra) {
        if (alvo.aliquota <= 0) {
            recusa(r, QCoreApplication::translate(
                          "Tributos", "A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
            r.foco = alvo.editAliquota;
            return r;
        }
        if (alvo.valor <= 0) {
            recusa(r, QCoreApplication::translate(
                          "Tributos", "O valor de IPI deve ser maior que zero. Por favor verifique!"));
            r.foco = alvo.editValor;
            return r;
        }
    }
    // The rate opens for a taxed code not flagged as zero-rate, or whenever mostra is set. The box
    // can be released only for a taxed code.
    aliquotaEValor(r, alvo, (tributado && linha->TRIBUTADO_ALIQUOTA_ZERO != 1) || mostra);
    caixaDeValor(r.controles, alvo, tributado);
    return r;
}

// PIS and COFINS are checked together against one row. Every refusal except an unknown code or an
// unknown type still sets both boxes, so their release state matches the code.
ResultadoValidacao ValidaSituacaoPisCofins(bool mostra, const AlvoSituacao& pis, const AlvoSituacao& cofins,
                                           const std::optional<LinhaSituacaoPisCofins>& linha) {
    ResultadoValidacao r;
    if (!linha) {
        recusa(r, QCoreApplication::translate(
                      "Tributos",
                      "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
        return r;
    }
    const int tipo = linha->CODIGO_TIPO_TRIBUTACAO;
    // Types 1 and 3 carry a value that may be released; type 2 and zero-rate codes lock both rate
    // and value.
    const bool comValor = tipo == 1 || tipo == 3;
    const auto caixas = [&] {
        caixaDeValor(r.controles, pis, comValor);
        caixaDeValor(r.controles, cofins, comValor);
    };
    // The message calls "E" the entry operation. The boxes are still set so the value edits do not
    // stay released under a refused code.
    if (linha->OPERACAO != QLatin1String("E")) {
        recusa(r, QCoreApplication::translate("Tributos",
                                              "Código Situação Tributária de PIS/Cofins informado não é de "
                                              "operações de entrada. Por Favor verifique!"));
        caixas();
        return r;
    }
    if (tipo == 1 && linha->TRIBUTADO_ALIQUOTA_ZERO == 0 && mostra) {
        if (pis.aliquota <= 0 || cofins.aliquota <= 0) {
            recusa(r,
                   QCoreApplication::translate(
                       "Tributos", "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
            // Focus goes to PIS when its number fails, otherwise to COFINS. For example, PIS rate
            // 1.65 with COFINS rate 0 focuses the COFINS rate edit.
            r.foco = pis.aliquota <= 0 ? pis.editAliquota : cofins.editAliquota;
            caixas();
            return r;
        }
        if (pis.valor <= 0 || cofins.valor <= 0) {
            recusa(r, QCoreApplication::translate(
                          "Tributos", "O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
            r.foco = pis.valor <= 0 ? pis.editValor : cofins.editValor;
            caixas();
            return r;
        }
    }
    // The zero-rate flag wins over the type, so a type 1 or 3 code flagged 1 is still locked.
    if (tipo == 2 || linha->TRIBUTADO_ALIQUOTA_ZERO == 1) {
        aliquotaEValor(r, pis, false);
        aliquotaEValor(r, cofins, false);
        for (const QString& e : {pis.editValor, cofins.editValor})
            habilita(r.controles[e], false, Cor::Menu);
    } else if (comValor) {
        aliquotaEValor(r, pis, true);
        aliquotaEValor(r, cofins, true);
        for (const QString& e : {pis.editValor, cofins.editValor})
            habilita(r.controles[e], true, Cor::Menu);
    } else {
        // A type this rule does not know: refused, and said so, so that the clerk is not kept in
        // the field without a word.
        recusa(r, QCoreApplication::translate("Tributos",
                                              "O tipo de tributação da Situação Tributária de PIS/Cofins "
                                              "não é aceito na entrada. Por favor verifique!"));
        return r;
    }
    caixas();
    return r;
}

// A missing CFOP and a non-"E" operation are refused with different messages. Otherwise a default
// Resposta is returned.
Resposta ValidaCfopEntrada(const std::optional<QString>& operacao) {
    if (!operacao)
        return {false, erro(QCoreApplication::translate(
                           "Tributos", "É necessário informar um CFOP válido! Por favor verifique!"))};
    if (*operacao != QLatin1String("E"))
        return {false, erro(QCoreApplication::translate(
                           "Tributos", "O CFOP informado não é de Entrada! Por favor, verifique! "))};
    return {};
}

// A linked description means the credit type is allowed for this CFOP and is returned for display.
// Without one, the CFOP number goes into the error.
RespostaCredito ValidaTipoCreditoCfop(const std::optional<QString>& descricaoVinculada, qint64 cfop) {
    if (descricaoVinculada) return {true, *descricaoVinculada, std::nullopt};
    return {false, QString(),
            erro(QCoreApplication::translate("Tributos", "Tipo de Crédito não permitido para o CFOP %1! ")
                     .arg(cfop))};
}

RespostaCredito ValidaBaseCreditoCfop(const std::optional<QString>& descricaoVinculada, qint64 cfop) {
    if (descricaoVinculada) return {true, *descricaoVinculada, std::nullopt};
    return {false, QString(),
            erro(QCoreApplication::translate("Tributos", "Base de Crédito não permitido para o CFOP %1! ")
                     .arg(cfop))};
}

// Warns only when a row exists, the entity type is "F" and the code does not allow natural
// persons. Any other case, including a missing row, returns a default Resposta.
Resposta ValidaPisCofinsPessoaFisica(const QString& cst, const std::optional<LinhaPessoaFisica>& linha) {
    if (!linha || linha->tipoEntidade != QLatin1String("F") || linha->permitePessoaFisica != 0) return {};
    return {false,
            Mensagem{Mensagem::Tipo::Aviso, QCoreApplication::translate("Tributos", "..:: Atenção ::.."),
                     QCoreApplication::translate("Tributos",
                                                 "Situação Tributária %1 de Pis/Cofins não permitida para "
                                                 "pessoa física!\nVerifique o parâmetro \"Permite Lançamento "
                                                 "para Pessoa Fisica\" no cadastro de Situação Tributária de "
                                                 "Pis/Cofins.")
                         .arg(cst)}};
}

// For example, base 1000, rate 18 and relief 10 give a reduced base of 900, ICMS 162, and relief
// 180 − 162 = 18. Only the two results are rounded; the steps between are not.
IcmsDesonerado CalculaIcmsDesonerado(Decimal base, Decimal aliquota, Decimal aliquotaDesoneracao) {
    const Decimal baseReduzida = base - base * aliquotaDesoneracao / 100;
    const Decimal icms = baseReduzida * aliquota / 100;
    const Decimal desonerado = base * aliquota / 100 - icms;
    return {RedondaValores(icms, 2), RedondaValores(desonerado, 2)};
}

// The order does not matter: rates 12 and 18 give 6 either way.
Decimal DiferencaAliquotas(Decimal aliquotaIcms, Decimal aliquotaOrigem) {
    return (aliquotaIcms - aliquotaOrigem).abs();
}

// Freight invoices get a null QString. A company and supplier in the same state give "DE",
// supplier state "EX" gives "EI", and anything else gives "FE".
QString TipoNaturezaDaNota(const CabecalhoNota& cabecalho) {
    if (cabecalho.EH_FRETE) return QString();
    if (cabecalho.UF_EMPRESA == cabecalho.UF_CLIENTE_FORNECEDOR) return QStringLiteral("DE");
    return cabecalho.UF_CLIENTE_FORNECEDOR == QLatin1String("EX") ? QStringLiteral("EI")
                                                                  : QStringLiteral("FE");
}

// Compares the CFOP's nature with the one TipoNaturezaDaNota would give. At most one message comes
// back, and freight invoices are never checked.
std::optional<Mensagem> ValidaCfopEstado(const CabecalhoNota& cabecalho, const QString& tipoNatureza) {
    if (cabecalho.EH_FRETE) return std::nullopt;
    const bool mesmoEstado = cabecalho.UF_EMPRESA == cabecalho.UF_CLIENTE_FORNECEDOR;
    const bool exterior = cabecalho.UF_CLIENTE_FORNECEDOR == QLatin1String("EX");
    if (mesmoEstado && tipoNatureza != QLatin1String("DE"))
        return erro(QCoreApplication::translate(
            "Tributos", "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"));
    if (exterior && tipoNatureza != QLatin1String("EI"))
        return erro(QCoreApplication::translate(
            "Tributos", "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"));
    // Foreign suppliers are excluded here, so they get only the import message above.
    if (!mesmoEstado && tipoNatureza != QLatin1String("FE") && !exterior)
        return erro(QCoreApplication::translate("Tributos",
                                                "Não pode utilizar esta CFOP, pois não é Fora do Estado!"));
    return std::nullopt;
}

// Refuses when the row or either of its credit codes is missing. Otherwise it only says which of
// base and type to overwrite.
DefaultsCredito DefaultsCreditoCfop(const std::optional<CreditoCfop>& linha, qint64 cfop, bool cfopMudou,
                                    bool baseNula, bool tipoNulo) {
    DefaultsCredito d;
    if (!linha || !linha->codigoBase || !linha->codigoTipo) {
        d.recusa = erro(QCoreApplication::translate(
                            "Tributos", "É necessário parametrizar a Base de Crédito e o Tipo de Crédito "
                                        "no cadastro de Natureza de Operação, para o CFOP %1! Por favor, "
                                        "verifique!")
                            .arg(cfop));
        return d;
    }
    // A changed CFOP replaces both defaults. An unchanged one fills only the base or type that is
    // still null.
    d.trocaBase = cfopMudou || baseNula;
    d.trocaTipo = cfopMudou || tipoNulo;
    return d;
}

} // namespace brexa::invoices::tributos
