// The collection as plain text lines: the file's data, then each title with its occurrence,
// values, beneficiary and payer. Dates and amounts are written in the Brazilian forms
// ("dd/mm/yyyy", "1.234,56") whatever the station's locale.

#include "bankslips/engine/gbcobranca.h"

namespace brexa::bankslips {

namespace {

QString dataRelatorio(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// "#,##0.00" with the Brazilian separators.
QString valorMilhar(Currency v) {
    const qint64 c = v.centavos();
    const qint64 a = c < 0 ? -c : c;
    QString inteiro = QString::number(a / 100);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (c < 0 ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') +
           QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// The amount in its shortest form ("1234,56", "100", "0,5"), as the document value is shown.
QString valorSimples(Currency v) {
    const qint64 r = v.raw();
    const qint64 a = r < 0 ? -r : r;
    QString texto = QString::number(a / 10000);
    QString decimais = QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
    while (decimais.endsWith(QLatin1Char('0')))
        decimais.chop(1);
    if (!decimais.isEmpty()) texto += QLatin1Char(',') + decimais;
    return (r < 0 ? QStringLiteral("-") : QString()) + texto;
}

bool positivo(Currency v) {
    return v.raw() > 0;
}

QString textoOcorrencia(TTipoOcorrencia o) {
    switch (o) {
    case toRemessaRegistrar: return QStringLiteral("Registrar o título no banco");
    case toRemessaBaixar: return QStringLiteral("Baixar o título no banco");
    case toRemessaDebitarEmConta: return QStringLiteral("Debitar em conta");
    case toRemessaConcederAbatimento: return QStringLiteral("Conceder abatimento");
    case toRemessaCancelarAbatimento: return QStringLiteral("Cancelar abatimento");
    case toRemessaConcederDesconto: return QStringLiteral("Conceder desconto");
    case toRemessaCancelarDesconto: return QStringLiteral("Cancelar desconto");
    case toRemessaAlterarVencimento: return QStringLiteral("Alterar vencimento");
    case toRemessaProtestar: return QStringLiteral("Protestar o título");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("Cancelar instrução de protesto");
    case toRemessaDispensarJuros: return QStringLiteral("Dispensar juros");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("Alterar nome e endereço do sacado");
    case toRemessaOutrasOcorrencias: return QStringLiteral("Outras ocorrências de remessa");
    case toRetornoRegistroConfirmado: return QStringLiteral("Registro do título foi confirmado");
    case toRetornoRegistroRecusado: return QStringLiteral("Registro do título foi recusado");
    case toRetornoComandoRecusado: return QStringLiteral("Comando recusado");
    case toRetornoLiquidado: return QStringLiteral("O título foi liquidado");
    case toRetornoBaixado: return QStringLiteral("O título foi baixado");
    case toRetornoRecebimentoInstrucaoBaixar: return QStringLiteral("Recebimento de instrução para baixar título");
    case toRetornoBaixaOuLiquidacaoEstornada: return QStringLiteral("Baixa / liquidação estornada");
    case toRetornoTituloEmSer: return QStringLiteral("Título em ser");
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
        return QStringLiteral("Recebimento de instrução para conceder abatimento");
    case toRetornoAbatimentoConcedido: return QStringLiteral("Abatimento concedido");
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
        return QStringLiteral("Recebimento de instrução para cancelar abatimento");
    case toRetornoAbatimentoCancelado: return QStringLiteral("Abatimento cancelado");
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return QStringLiteral("Recebimento de instrução para conceder desconto");
    case toRetornoDescontoConcedido: return QStringLiteral("Desconto concedido");
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return QStringLiteral("Recebimento de instrução para cancelar desconto");
    case toRetornoDescontoCancelado: return QStringLiteral("Desconto cancelado");
    case toRetornoRecebimentoInstrucaoAlterarDados: return QStringLiteral("Recebimento de instrução para alterar dados");
    case toRetornoDadosAlterados: return QStringLiteral("Dados alterados");
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
        return QStringLiteral("Recebimento de instrução para alterar vencimento");
    case toRetornoVencimentoAlterado: return QStringLiteral("Vencimento alterado");
    case toRetornoRecebimentoInstrucaoProtestar: return QStringLiteral("Recebimento de instrução para protestar título");
    case toRetornoProtestado: return QStringLiteral("Título protestado");
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        return QStringLiteral("Recebimento de instrução para sustar protesto");
    case toRetornoProtestoSustado: return QStringLiteral("Protesto sustado");
    case toRetornoDebitoEmConta: return QStringLiteral("Debitado em conta");
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
        return QStringLiteral("Recebimento de instrução para alterar nome do sacado");
    case toRetornoNomeSacadoAlterado: return QStringLiteral("Nome do sacado alterado");
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        return QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    case toRetornoEnderecoSacadoAlterado: return QStringLiteral("Endereço do sacado alterado");
    case toRetornoEncaminhadoACartorio: return QStringLiteral("Título encaminhado para cartório");
    case toRetornoRetiradoDeCartorio: return QStringLiteral("Título retirado do cartório");
    case toRetornoRecebimentoInstrucaoDispensarJuros:
        return QStringLiteral("Recebimento de instrucão para dispensar juros");
    case toRetornoJurosDispensados: return QStringLiteral("Juros dispensados");
    case toRetornoManutencaoTituloVencido: return QStringLiteral("Manutenção de título vencido");
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        return QStringLiteral("Recebimento de instrução para alterar tipo de cobrança");
    case toRetornoTipoCobrancaAlterado: return QStringLiteral("Tipo de cobrança alterado");
    case toRetornoDespesasProtesto: return QStringLiteral("Despesas com protesto");
    case toRetornoDespesasSustacaoProtesto: return QStringLiteral("Despesas com sustação de protesto");
    case toRetornoProtestoOuSustacaoEstornado: return QStringLiteral("Protesto ou sustação estornado");
    case toRetornoDebitoTarifas: return QStringLiteral("Débito de tarifas");
    case toRetornoOutrasOcorrencias: return QStringLiteral("Outra ocorrência de retorno");
    default: return QStringLiteral("Outra ocorrência não identificada");
    }
}

void linhasDaPessoa(QStringList& r, const TgbPessoa& p, const TgbCedente* cedente) {
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r << QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ") +
                 FormatarComMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome + QStringLiteral(" / ") +
                 FormatarComMascara(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), p.NumeroCPFCGC);
        break;
    default:
        r << QStringLiteral(" Nome / Inscrição: ") + p.Nome + QStringLiteral(" / ") + p.NumeroCPFCGC;
        break;
    }
    const TgbEndereco& e = p.Endereco;
    const bool temEndereco = !(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP)
                                  .trimmed()
                                  .isEmpty();
    if (temEndereco)
        r << QStringLiteral(" Endereço        : ") + e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') +
                 e.Complemento + QStringLiteral(" - ") + e.Bairro + QStringLiteral(" - ") + e.Cidade +
                 QStringLiteral(" - ") + e.Estado + QStringLiteral(" - ") +
                 FormatarComMascara(QStringLiteral("00000-000;0; "), e.CEP);
    const TgbContaBancaria& c = p.ContaBancaria;
    if (!c.Banco.Codigo().trimmed().isEmpty())
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + QLatin1Char('-') + c.Banco.Digito() +
                 QStringLiteral(" - ") + c.Banco.Nome() + QStringLiteral(" / ") + c.CodigoAgencia.trimmed() +
                 QStringLiteral(" / ") + c.NumeroConta.trimmed() + QLatin1Char('-') + c.DigitoConta.trimmed();
    if (cedente && !(cedente->CodigoCedente + cedente->DigitoCodigoCedente).trimmed().isEmpty())
        r << QStringLiteral(" Código cedente  : ") + cedente->CodigoCedente.trimmed() + QLatin1Char('-') +
                 cedente->DigitoCodigoCedente.trimmed();
}

} // namespace

QStringList TgbCobranca::GerarRelatorio() const {
    const QString igual(80, QLatin1Char('='));
    const QString traco(80, QLatin1Char('-'));
    QStringList r;
    r << igual << QString();
    r << QStringLiteral("Nome do arquivo  : ") + NomeArquivo;
    r << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo);
    QString data;
    if (DataArquivo.isValid()) {
        data = dataRelatorio(DataArquivo.date());
        if (DataArquivo.time() != QTime(0, 0)) data += QLatin1Char(' ') + DataArquivo.time().toString(QStringLiteral("HH:mm:ss"));
    }
    r << QStringLiteral("Data do arquivo  : ") + data;
    switch (LayoutArquivo) {
    case laCNAB240: r << QStringLiteral("Layout do arquivo: CNAB240"); break;
    case laCNAB400: r << QStringLiteral("Layout do arquivo: CNAB400"); break;
    default: r << QStringLiteral("Layout do arquivo: Outro"); break;
    }
    switch (TipoMovimento) {
    case tmRemessa: r << QStringLiteral("Tipo de movimento: Remessa"); break;
    case tmRetorno: r << QStringLiteral("Tipo de movimento: Retorno"); break;
    case tmRemessaTeste: r << QStringLiteral("Tipo de movimento: Remessa - Teste"); break;
    case tmRetornoTeste: r << QStringLiteral("Tipo de movimento: Retorno - Teste"); break;
    default: r << QStringLiteral("Tipo de movimento: Outro"); break;
    }
    r << QString() << igual;

    for (int i = 0; i < Titulos.Count(); ++i) {
        const TgbTitulo& t = Titulos[i];
        r << QString() << QStringLiteral("Tipo ocorrência  : ") + textoOcorrencia(t.TipoOcorrencia);
        auto seTexto = [&r](const QString& rotulo, const QString& valor) {
            if (!valor.trimmed().isEmpty()) r << rotulo + valor;
        };
        auto seData = [&r](const QString& rotulo, const QDate& d) {
            if (d.isValid()) r << rotulo + dataRelatorio(d);
        };
        seTexto(QStringLiteral("Motivo rejeição  : "), t.MotivoRejeicaoComando);
        seTexto(QStringLiteral("Seu número       : "), t.SeuNumero);
        if (!t.NossoNumero.trimmed().isEmpty()) {
            QString nn = t.NossoNumero;
            if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1) nn += QLatin1Char('-') + t.CalcularDigitoNossoNumero();
            r << QStringLiteral("Nosso número     : ") + nn;
        }
        seTexto(QStringLiteral("Carteira         : "), t.Carteira);
        seTexto(QStringLiteral("Número documento : "), t.NumeroDocumento);
        seData(QStringLiteral("Data documento   : "), t.DataDocumento);
        seData(QStringLiteral("Data vencimento  : "), t.DataVencimento);
        seData(QStringLiteral("Data ocorrência  : "), t.DataOcorrencia);
        seData(QStringLiteral("Data crédito     : "), t.DataCredito);
        r << QStringLiteral("Valor documento  : ") + valorSimples(t.ValorDocumento);
        if (positivo(t.ValorDespesaCobranca))
            r << QStringLiteral("Despesa cobrança : ") + valorMilhar(t.ValorDespesaCobranca);
        seData(QStringLiteral("Abatimento até   : "), t.DataAbatimento);
        if (positivo(t.ValorAbatimento)) r << QStringLiteral("Valor abatimento : ") + valorMilhar(t.ValorAbatimento);
        if (positivo(t.ValorDesconto)) {
            if (t.DataDesconto.isValid())
                r << QStringLiteral("Desconto até     : ") + dataRelatorio(t.DataDesconto)
                  << QStringLiteral("Vr. desconto/dia : ") + valorMilhar(t.ValorDesconto);
            else
                r << QStringLiteral("Valor desconto   : ") + valorMilhar(t.ValorDesconto);
        }
        if (positivo(t.ValorMoraJuros)) {
            if (t.DataMoraJuros.isValid())
                r << QStringLiteral("Juros a partir de: ") + dataRelatorio(t.DataMoraJuros)
                  << QStringLiteral("Valor juros/dia  : ") + valorMilhar(t.ValorMoraJuros);
            else
                r << QStringLiteral("Valor mora/juros : ") + valorMilhar(t.ValorMoraJuros);
        }
        if (positivo(t.ValorOutrosCreditos))
            r << QStringLiteral("Outros acréscimos: ") + valorMilhar(t.ValorOutrosCreditos);
        if (positivo(t.ValorIOF)) r << QStringLiteral("Valor IOF        : ") + valorMilhar(t.ValorIOF);
        if (t.DataCredito.isValid()) {
            const qint64 credito = t.ValorDocumento.raw() - t.ValorDespesaCobranca.raw() - t.ValorAbatimento.raw() -
                                   t.ValorDesconto.raw() + t.ValorMoraJuros.raw() + t.ValorOutrosCreditos.raw() -
                                   t.ValorOutrasDespesas.raw();
            r << QStringLiteral("Valor do crédito : ") + valorMilhar(Currency::fromRaw(credito));
        }
        seData(QStringLiteral("Protestar em     : "), t.DataProtesto);
        seData(QStringLiteral("Baixar em        : "), t.DataBaixa);
        r << QStringLiteral("CEDENTE");
        linhasDaPessoa(r, t.Cedente, &t.Cedente);
        r << QStringLiteral("SACADO");
        linhasDaPessoa(r, t.Sacado, nullptr);
        if (!t.Instrucoes.join(QString()).trimmed().isEmpty())
            r << QStringLiteral("<INSTRUÇÕES>     :") << t.Instrucoes.join(QStringLiteral("\r\n"));
        r << QString() << traco;
    }
    return r;
}

} // namespace brexa::bankslips
