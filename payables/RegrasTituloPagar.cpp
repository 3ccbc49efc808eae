/*
 * Pure rules for the payable-title screens, with no database or widget access. The search index
 * ties three things together: CamposPesquisa, the numbered section CRITERIO-nn and
 * ParametroPesquisa. SecoesLigadas picks the sections to switch on, OperadorValido gates
 * AplicaOperadorPesquisa, and ValorPesquisa builds the value bound to the parameter. The
 * control-state functions return a map holding only the controls they touch, so a missing key
 * means "leave as it is". The origin helpers map group item indexes to one-letter codes, and the
 * academic item shifts the later items.
 */
#include "RegrasTituloPagar.h"

#include "db/format.h"

namespace brexa::payables {

// Index i is the field whose section is CRITERIO-i (zero-padded), whose parameter is
// ParametroPesquisa(i) and whose name appears in ValorPesquisa's messages, so reordering this list
// breaks all three.
const QStringList& CamposPesquisa() {
    static const QStringList c{QStringLiteral("Numero_Titulo"),    QStringLiteral("Sequencial_Titulo_Pagar"),
                               QStringLiteral("Codigo_Especie"),   QStringLiteral("Numero_Titulo_Banco"),
                               QStringLiteral("Favorecido"),       QStringLiteral("Nome_Fantasia_Fornecedor"),
                               QStringLiteral("Data_Emissao"),     QStringLiteral("Data_Vencimento"),
                               QStringLiteral("Data_Baixa"),       QStringLiteral("Valor"),
                               QStringLiteral("Código Fornecedor")};
    return c;
}

const QStringList& OperadoresTexto() {
    // The first three are the wildcard operators, which only text fields accept. OperadoresNumero
    // depends on them staying in the first three positions.
    static const QStringList o{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                               QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                               QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return o;
}

const QStringList& OperadoresNumero() {
    // mid(3) drops "Contendo", "Iniciado" and "Finalizado", leaving the six comparison operators.
    // The copy is built once, on the first call.
    static const QStringList o = OperadoresTexto().mid(3);
    return o;
}

// Field 1 (Sequencial_Titulo_Pagar) and fields 6 to 9 (the three dates and Valor) take only
// comparison operators.
bool CampoNumericoOuData(int campo) {
    return campo == 1 || (campo >= 6 && campo <= 9);
}

const QStringList& TodasSecoes() {
    // Built once: CRITERIO-00 to CRITERIO-10, then the nine lettered sections, for twenty names in
    // all.
    static const QStringList s = [] {
        QStringList r;
        for (int i = 0; i <= 10; ++i)
            r << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
        for (const char* x : {"A", "B", "C", "D", "E", "U", "U2", "R", "F"})
            r << QStringLiteral("CRITERIO-") + QLatin1String(x);
        return r;
    }();
    return s;
}

// CRITERIO-U2 is always on. A non-zero chave selects CRITERIO-01 and skips the situation sections
// entirely. Otherwise the situation flags pick the lettered sections.
QStringList SecoesLigadas(const Criterios& c) {
    QStringList on;
    if (c.somenteProprios) on << QStringLiteral("CRITERIO-U");
    on << QStringLiteral("CRITERIO-U2");
    if (c.empresa != 0) on << QStringLiteral("CRITERIO-E");
    if (c.retornoPagfor) on << QStringLiteral("CRITERIO-R");
    if (c.chave != 0) {
        on << QStringLiteral("CRITERIO-01");
    } else {
        // The flags form a bit mask. For example, aberto plus vencido gives 4|1 = 5, so only
        // CRITERIO-A is added. A mask of 0 or 7 falls to default and adds nothing.
        const int k = (c.aberto ? 4 : 0) | (c.liquidado ? 2 : 0) | (c.vencido ? 1 : 0);
        switch (k) {
        case 4: on << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-B"); break;
        case 6: on << QStringLiteral("CRITERIO-F"); break;
        case 5: on << QStringLiteral("CRITERIO-A"); break;
        case 2: on << QStringLiteral("CRITERIO-D"); break;
        case 3: on << QStringLiteral("CRITERIO-C"); break;
        case 1: on << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-C"); break;
        default: break; // all or none: no situation section
        }
    }
    // The search field's section is added once. With chave set and campoPesquisa 1, CRITERIO-01 is
    // already present and is not repeated.
    if (c.campoPesquisa >= 0 && c.campoPesquisa <= 10) {
        const QString s = QStringLiteral("CRITERIO-%1").arg(c.campoPesquisa, 2, 10, QLatin1Char('0'));
        if (!on.contains(s)) on << s;
    }
    return on;
}

bool OperadorValido(int campo, const QString& operador) {
    // An out-of-range field is rejected before either list is consulted. Field 9 with "Contendo"
    // is false because only comparison operators apply to it.
    if (campo < 0 || campo > 10) return false;
    return (CampoNumericoOuData(campo) ? OperadoresNumero() : OperadoresTexto()).contains(operador);
}

QString AplicaOperadorPesquisa(const QString& sql, int campo, const QString& operador) {
    const QString secao = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
    // All three wildcard operators become LIKE. The wildcard position is set on the value by
    // ValorPesquisa, not here.
    const bool like = operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado";
    const QString novo = like ? QStringLiteral("LIKE") : operador;
    QStringList linhas = sql.split(u'\n');
    for (QString& l : linhas)
        if (l.contains(secao)) l.replace(u'=', novo);
    return linhas.join(u'\n');
}

QString ParametroPesquisa(int campo) {
    static const char* const p[] = {"NUMERO_TITULO", "CHAVE",        "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO",
                                    "FAVORECIDO",    "NOME_FANTASIA", "DATA_EMISSAO",  "DATA_VENCIMENTO",
                                    "DATA_BAIXA",    "VALOR",        "CODIGO_FORNECEDOR"};
    // Same index as CamposPesquisa. Out of range gives an empty name.
    return campo >= 0 && campo <= 10 ? QString::fromLatin1(p[campo]) : QString();
}

std::optional<QVariant> ValorPesquisa(int campo, const QString& texto, Caixa caixa, const QString& operador,
                                      QString* erro) {
    // The name is used only in the error messages. It is empty for an out-of-range field.
    const QString nome = campo >= 0 && campo < CamposPesquisa().size() ? CamposPesquisa().at(campo) : QString();
    QString t = texto.trimmed();
    // Fields 1 and 9 are parsed as decimals and ignore caixa and the wildcards. Field 1 must also
    // be whole: a value that changes when rounded to zero places is rejected.
    if (campo == 1 || campo == 9) {
        bool ok = false;
        const db::Decimal d = db::textToDecimal(t, &ok);
        if (!ok || (campo == 1 && d.rounded(0) != d)) {
            if (erro)
                *erro = campo == 1 ? TextosRegrasTitulo::tr("\"%1\" não é um número inteiro válido para o campo %2.")
                                         .arg(t, nome)
                                   : TextosRegrasTitulo::tr("\"%1\" não é um valor válido para o campo %2.").arg(t, nome);
            return std::nullopt;
        }
        return QVariant::fromValue(d);
    }
    // Fields 6 to 8 take the trimmed text only in the dd/MM/yyyy pattern. The error text is set
    // only when the caller passed a pointer.
    if (campo >= 6 && campo <= 8) {
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            if (erro) *erro = TextosRegrasTitulo::tr("\"%1\" não é uma data válida (dd/mm/aaaa) para o campo %2.").arg(t, nome);
            return std::nullopt;
        }
        return QVariant(d);
    }
    // Case is applied before the wildcards. For example, "abc" with Maiuscula and Iniciado gives
    // "ABC%". Identico keeps the text as typed.
    if (caixa == Caixa::Maiuscula) t = t.toUpper();
    else if (caixa == Caixa::Minuscula) t = t.toLower();
    if (operador == u"Contendo") t = u'%' + t + u'%';
    else if (operador == u"Iniciado") t += u'%';
    else if (operador == u"Finalizado") t.prepend(u'%');
    return QVariant(t);
}

bool TituloAlteravel(int existeAprovacao, int existeVisto, const QVariant& alteraTituloPagar) {
    // With no approval and no visa, the company parameter is not consulted at all.
    if (existeAprovacao == 0 && existeVisto == 0) return true;
    // A null parameter, meaning no parameter row, counts as "not allowed", the same as 0.
    return !alteraTituloPagar.isNull() && alteraTituloPagar.toInt() != 0;
}

RecusaExclusao DecideExclusao(const QString& vOrigem, const QString& origem, bool aprovacaoPagamento, int aprovados,
                              int vistados, int reprovados) {
    // Unless vOrigem is "O", titles of origins M, T, A and O are refused whatever their approval
    // state.
    if (vOrigem != u"O" && (origem == u"M" || origem == u"T" || origem == u"A" || origem == u"O"))
        return RecusaExclusao::Origem;
    // Approval counts matter only when approval of payments is on. They are checked in this order,
    // so a title with both approvals and rejections reports Aprovado.
    if (aprovacaoPagamento) {
        if (aprovados > 0) return RecusaExclusao::Aprovado;
        if (vistados > 0) return RecusaExclusao::Vistado;
        if (reprovados > 0) return RecusaExclusao::Reprovado;
    }
    return RecusaExclusao::Nenhuma;
}

QString TextoRecusaExclusao(RecusaExclusao r) {
    switch (r) {
    case RecusaExclusao::Origem:
        return TextosRegrasTitulo::tr("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                                      "Adiantamentos e Conversão por suas respectivas Telas!");
    case RecusaExclusao::Aprovado: return TextosRegrasTitulo::tr("Atenção! Não é permitido excluir um título já aprovado!");
    case RecusaExclusao::Vistado: return TextosRegrasTitulo::tr("Atenção! Não é permitido excluir um título já vistado!");
    case RecusaExclusao::Reprovado: return TextosRegrasTitulo::tr("Atenção! Não é permitido excluir um título reprovado!");
    case RecusaExclusao::Nenhuma: break;
    }
    // Nenhuma gives an empty text.
    return {};
}

Especie EspeciePadrao(const QList<Especie>& permitidas) {
    // Codes are compared trimmed and upper-cased, so " dup" matches DUP. DUP wins over TIT
    // wherever each sits in the list.
    for (const char* preferida : {"DUP", "TIT"})
        for (const Especie& e : permitidas)
            if (e.codigo.trimmed().toUpper() == QLatin1String(preferida)) return e;
    return permitidas.isEmpty() ? Especie{} : permitidas.first();
}

JanelaEmissao JanelaEmissaoAvulso(const QDate& hoje, int dias) {
    // For example, hoje on the 10th with dias 5 gives the 5th to the 10th.
    return {hoje.addDays(-dias), hoje};
}

bool EmissaoPermitida(const QDate& emissao, const QDate& hoje, int dias) {
    // Zero or negative dias disables the check, so even an invalid emission date passes.
    if (dias <= 0) return true;
    const JanelaEmissao j = JanelaEmissaoAvulso(hoje, dias);
    return emissao.isValid() && emissao >= j.inicio && emissao <= j.fim;
}

db::Decimal ValorDevidoHoje(const ValoresTitulo& t, const QDate& hoje) {
    const db::Decimal zero;
    // A settled title owes nothing, not even the slip fee.
    if (t.dataBaixa.isValid()) return zero;
    db::Decimal base = t.valor;
    // The abatement reduces the base. The percentage discount further down is still taken on the
    // full valor.
    if (t.abatimento > zero) base -= t.abatimento;
    QDate referencia = t.vencimentoOriginal.isValid() ? t.vencimentoOriginal : t.vencimento;
    // Only when today is Monday does a due date on Saturday or Sunday move to that Monday. For a
    // title due Saturday, paying on Monday is not late, but on Tuesday lateness counts three days
    // from the Saturday.
    if (referencia.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        if (referencia.dayOfWeek() == Qt::Saturday) referencia = referencia.addDays(2);
        else if (referencia.dayOfWeek() == Qt::Sunday) referencia = referencia.addDays(1);
    }
    const bool atrasado = referencia.isValid() && hoje > referencia;
    const db::Decimal multa = atrasado && t.multa > zero ? t.multa : zero;
    // Mora is whole days late times the daily rate. For example, due on the 1st and paid on the
    // 4th gives 3 × moraDiaria.
    const db::Decimal mora =
        atrasado && t.moraDiaria > zero ? db::Decimal(referencia.daysTo(hoje)) * t.moraDiaria : zero;
    const db::Decimal juros = t.valorJuros > zero ? t.valorJuros : zero;
    db::Decimal desconto;
    // The discount applies up to and including dataDesconto. For a "%" discount, 5 on a valor of
    // 200 gives 10, kept to six decimal places.
    if (t.dataDesconto.isValid() && hoje <= t.dataDesconto && t.desconto > zero)
        desconto = t.tipoDesconto == u"%" ? db::Decimal::divide(t.desconto * t.valor, db::Decimal(100), 6) : t.desconto;
    db::Decimal descontoDiario;
    // Counts the days still before the original due date. For example, 4 days early at 0.50 per
    // day gives 2.00.
    if (t.vencimentoOriginal.isValid() && t.vencimentoOriginal > hoje && t.descontoDiario > zero)
        descontoDiario = t.descontoDiario * db::Decimal(hoje.daysTo(t.vencimentoOriginal));
    db::Decimal soma = base + multa + mora + juros;
    // Without an abatement both discounts apply. With one, only the fixed or percentage discount
    // applies if it is positive, otherwise only the daily discount.
    if (!(t.abatimento > zero))
        soma -= desconto + descontoDiario;
    else if (desconto > zero)
        soma -= desconto;
    else
        soma -= descontoDiario;
    // Example: valor 100, multa 2, mora 0.10 per day, 5 days late and no fee gives 100 + 2 + 0.50
    // = 102.50.
    return soma + t.taxaBoleto;
}

QString SanitizaNumeroTitulo(const QString& texto) {
    struct Troca {
        const char* de;
        char para;
    };
    static const Troca trocas[] = {
        {"$@^`~ª´º", '.'}, {"ÀÁÂÃÄ", 'A'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'},
        {"àáâãä", 'a'},    {"èéêë", 'e'},  {"ìíîï", 'i'}, {"òóôõö", 'o'}, {"ùúûü", 'u'},
    };
    // Code points, so a character outside the basic plane stays whole.
    QString r;
    // Each character is tested against every group and replaced by that group's letter. Anything
    // outside the groups is kept. For example, "NF$Ação" becomes "NF.Açao", since "ç" is in no
    // group.
    for (const char32_t c : texto.toUcs4()) {
        char32_t novo = c;
        for (const Troca& t : trocas)
            if (QString::fromUtf8(t.de).toUcs4().contains(c)) novo = char32_t(t.para);
        r += QString::fromUcs4(&novo, 1);
    }
    return r;
}

EstadosControles AtivaDesativaControle(const EntradaControles& e) {
    EstadosControles m;
    // In approval mode the map stays empty, so every control keeps its state.
    if (e.aprovacao) return m;
    // Sets the enabled flag and, only when a colour is given, the colour. The read-only flag is
    // left untouched.
    const auto liga = [&m](std::initializer_list<const char*> nomes, bool habilitado, const QString& cor = {}) {
        for (const char* n : nomes) {
            EstadoControle& s = m[QString::fromLatin1(n)];
            s.habilitado = habilitado;
            if (!cor.isEmpty()) s.cor = cor;
        }
    };
    const auto leitura = [&m](const char* nome, bool somenteLeitura) {
        m[QString::fromLatin1(nome)].somenteLeitura = somenteLeitura;
    };
    // The company field is free unless replicacaoDados is 1, in which case it is disabled and
    // read-only. Both branches below apply it.
    const auto empresa = [&] {
        const bool livre = e.replicacaoDados != 1;
        liga({"DBEdit20", "b_Empresa"}, livre);
        leitura("DBEdit20", !livre);
    };
    // Active mode enables everything and returns before the company's change parameter is
    // consulted.
    if (e.ativaOuDesativa) {
        empresa();
        liga({"DBEdit13", "B_Local", "B_Novo", "Novo1"}, true);
        leitura("RG_Origem", false);
        liga({"b_parcela", "b_adiciona", "b_modifica", "b_exclui", "Adiciona1", "Modifica1", "Exclui1", "DBEdit4",
              "dbMultaPerc", "dbMoraPerc", "DBEdit12", "DBEdit8", "DBEdit9", "DBEdit16", "DBEdit10", "DBEdit11",
              "DBEdit14", "b_indice", "b_Banco", "b_add_ocorrencia", "b_del_ocorrencia", "DBEdit1", "b_Matricula",
              "dbEdtTaxaBoleto", "cxGridAnexos"},
             true);
        leitura("edmObservacao", false);
        leitura("edmObservacaoPagEletronico", false);
        return m;
    }
    // Inactive mode locks the source fields, but b_parcela stays enabled.
    liga({"DBEdit13", "B_Local"}, false);
    leitura("RG_Origem", true);
    liga({"b_parcela"}, true);
    // With alteraDistribuicao set, the three distribution buttons are left out of the map rather
    // than enabled.
    if (!e.alteraDistribuicao) liga({"b_adiciona", "b_modifica", "b_exclui"}, false);
    liga({"Novo1", "Adiciona1", "Modifica1", "Exclui1", "B_Novo", "DBEdit4", "dbMultaPerc", "dbMoraPerc", "DBEdit12",
          "DBEdit8", "DBEdit9", "DBEdit16", "DBEdit10", "DBEdit11", "DBEdit14", "b_indice", "b_Banco",
          "dbEdtTaxaBoleto"},
         false);
    empresa();
    // A non-zero company parameter reopens the header and gives the combo clWindow. Zero locks the
    // header, DBDateEdit1 included, and greys the combo with clMenu.
    if (e.alteraTituloPagar != 0) {
        liga({"DBEdit15", "DBEdit2", "B_Especie", "b_Fornecedor", "DBDateEdit2", "DBDateEdit3", "DBEdit7",
              "AdrockDBCalcEdit4", "DBDateEdit4", "DBEdit1", "b_Matricula"},
             true);
        liga({"DBComboBox1"}, true, QStringLiteral("clWindow"));
        leitura("edmObservacao", false);
        leitura("edmObservacaoPagEletronico", true);
    } else {
        liga({"DBEdit15", "DBEdit2", "B_Especie", "b_Fornecedor", "DBDateEdit2", "DBDateEdit3", "DBEdit7",
              "AdrockDBCalcEdit4", "DBDateEdit4", "DBEdit1", "b_Matricula", "DBDateEdit1"},
             false);
        liga({"DBComboBox1"}, false, QStringLiteral("clMenu"));
        leitura("edmObservacao", true);
        leitura("edmObservacaoPagEletronico", true);
    }
    return m;
}

EstadosControles EstadosPasso10(const EntradaPasso10& e) {
    EstadosControles m;
    const auto liga = [&m](std::initializer_list<const char*> nomes, bool habilitado) {
        for (const char* n : nomes)
            m[QString::fromLatin1(n)].habilitado = habilitado;
    };
    // visivel uses 1 for shown and 0 for hidden. Controls that are not set keep -1, meaning "as it
    // is".
    const auto aba6 = [&m](bool visivel) { m[QStringLiteral("TabSheet6")].visivel = visivel ? 1 : 0; };
    // TabSheet6 is shown by origin only for M, T and A.
    const bool abaPorOrigem = e.origem == u"M" || e.origem == u"T" || e.origem == u"A";
    const auto empresaReplicada = [&] {
        const bool livre = e.replicacaoDados != 1;
        liga({"DBEdit20"}, livre);
        m[QStringLiteral("DBEdit20")].somenteLeitura = !livre;
    };
    // Inclusion never applies the company replication rule: DBEdit20 is simply enabled.
    if (e.inclusao) {
        // RG_Origem is disabled only for origin P in contract registration.
        liga({"RG_Origem"}, !(e.origem == u"P" && e.cadastroContrato));
        liga({"DBEdit20", "DBEdit15", "DBEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit7", "DBEdit2"}, true);
        aba6(abaPorOrigem);
        return m;
    }
    // An existing title outside the approval flow gets an empty map.
    if (!e.aprovacaoPagamento) return m;
    const bool aprovadoOuVistado = e.situacaoAprovacao == u"A" || e.situacaoAprovacao == u"V";
    if (!aprovadoOuVistado) {
        liga({"RG_Origem", "DBEdit15", "DBEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit7", "DBEdit2",
              "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4"},
             true);
        aba6(abaPorOrigem);
    } else if (e.origem != u"P") {
        liga({"DBEdit13", "RG_Origem", "DBEdit15", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit7",
              "DBEdit2", "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4"},
             false);
        liga({"DBEdit1"}, true);
        aba6(true);
        m[QStringLiteral("edmObservacao")].somenteLeitura = false;
        m[QStringLiteral("edmObservacaoPagEletronico")].somenteLeitura = false;
    } else {
        // An approved or vistado title of origin P reopens its dates and amounts, hides TabSheet6
        // and locks RG_Origem only in contract registration.
        liga({"RG_Origem"}, !e.cadastroContrato);
        liga({"DBEdit15", "DBEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit7"}, true);
        aba6(false);
    }
    empresaReplicada();
    return m;
}

EstadosControles EstadosPasso21(bool emEdicao, bool navegadorVisivel) {
    EstadosControles m;
    // Either condition false gives an empty map.
    if (!emEdicao || !navegadorVisivel) return m;
    for (const char* n : {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBDateEdit2", "DBDateEdit3", "DBEdit4",
                          "DBEdit7", "DBEdit11", "RG_Origem", "AdrockDBCalcEdit4", "DBDateEdit4"})
        m[QString::fromLatin1(n)].habilitado = false;
    return m;
}

EstadosControles EstadosPasso22(bool notaFechada) {
    EstadosControles m;
    m[QStringLiteral("b_modifica")].habilitado = true;
    for (const char* n : {"b_adiciona", "b_exclui", "b_parcela"})
        m[QString::fromLatin1(n)].habilitado = false;
    if (notaFechada) {
        for (const char* n : {"AdrockDBCalcEdit4", "DBComboBox1"})
            m[QString::fromLatin1(n)].habilitado = false;
        return m;
    }
    // Enabled and writable again (the lock disabled the memos, not only made them read-only).
    for (const char* n : {"edmObservacao", "edmObservacaoPagEletronico", "TabSheet5", "b_add_ocorrencia",
                          "b_del_ocorrencia"})
        m[QString::fromLatin1(n)] = EstadoControle{};
    return m;
}

QStringList ItensOrigem(bool academico) {
    QStringList r{TextosRegrasTitulo::tr("Notas de Entradas"), TextosRegrasTitulo::tr("Contratos"),
                  TextosRegrasTitulo::tr("Adiantamento"),      TextosRegrasTitulo::tr("Outras Despesas"),
                  TextosRegrasTitulo::tr("Previsões")};
    // The academic item sits at index 5 and pushes Conversão and Folha Pagamento one place down,
    // matching letrasOrigem.
    if (academico) r << TextosRegrasTitulo::tr("Acadêmico");
    r << TextosRegrasTitulo::tr("Conversão") << TextosRegrasTitulo::tr("Folha Pagamento");
    return r;
}

namespace {
QString letrasOrigem(bool academico) {
    // The letter at position i is the code of item i. Item 5 is "O" without the academic item and
    // "C" with it.
    return academico ? QStringLiteral("MTADPCOL") : QStringLiteral("MTADPOL");
}
} // namespace

QString ValorOrigem(bool academico, int item) {
    const QString l = letrasOrigem(academico);
    // An index outside the letters gives an empty code.
    return item >= 0 && item < l.size() ? QString(l.at(item)) : QString();
}

int ItemOrigem(bool academico, const QString& valor) {
    // An empty code, a code longer than one character, or an unknown letter gives -1.
    return valor.size() == 1 ? int(letrasOrigem(academico).indexOf(valor.at(0))) : -1;
}

namespace {
// Items 0 to 2 and 4 to 6 off, 3 on; an eighth item stays as it is.
QList<bool> soOutrasDespesas(QList<bool> itens) {
    // Only the first seven items are touched, so a shorter list is changed only as far as it goes.
    for (int i = 0; i < itens.size() && i <= 6; ++i)
        itens[i] = i == 3;
    return itens;
}
} // namespace

std::optional<QList<bool>> DesabilitaOrigemAvulso(const QList<bool>& atuais, bool navegadorVisivel,
                                                  const QString& origem) {
    // nullopt means "leave the items as they are". It applies when the browser is hidden or the
    // origin is neither D nor P.
    if (!navegadorVisivel || (origem != u"D" && origem != u"P")) return std::nullopt;
    return soOutrasDespesas(atuais);
}

std::optional<QList<bool>> HabilitaOrigemPrevisao(const QList<bool>& atuais, bool emEdicao, const QString& origem,
                                                  const QString& situacaoAprovacao, bool cadastroContrato) {
    if (!emEdicao || origem != u"P" || (situacaoAprovacao != u"N" && situacaoAprovacao != u"V")) return std::nullopt;
    QList<bool> r = soOutrasDespesas(atuais);
    // Contract registration also reopens items 0 and 1 (Notas de Entradas and Contratos).
    if (cadastroContrato && r.size() > 1) r[0] = r[1] = true;
    return r;
}

Passo13 EstadosPasso13(const EntradaPasso13& e) {
    Passo13 r;
    // Without METODO_C, local stays nullopt and fornecedor stays false.
    if (!e.metodoC) return r;
    if (e.recnoNaLinha) {
        // A filled row recno opens both fields, even outside insert or edit.
        r.local = true;
        r.fornecedor = true;
    }
    if (!e.inclusao && !e.edicao) return r;
    // Outside insert and edit, the rule below is not applied. In edit without a stored recno,
    // local is true only when dias is more than 1: 2 opens it, and 1 or no value closes it.
    if (e.recnoGravado)
        r.local = true;
    else if (e.edicao)
        r.local = e.dias && *e.dias > 1;
    // The browser's titulo flag, or a stored situation of "N", forces local open in edit,
    // overriding the result above.
    if (e.edicao && (e.titulo || e.situacaoGravada == u"N")) r.local = true;
    return r;
}

} // namespace brexa::payables
