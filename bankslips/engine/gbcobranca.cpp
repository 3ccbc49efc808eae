#include "bankslips/engine/gbcobranca.h"

#include "bankslips/engine/gbregras.h"

#include <QLocale>

namespace brexa::bankslips {

void TgbEndereco::Assign(const TgbEndereco& AEndereco) {
    *this = AEndereco;
}

void TgbBanco::setCodigo(const QString& valor) {
    QString codigo = FormatarCampo(valor, 3, false, QLatin1Char('0'));
    if (codigo == QLatin1String("000")) codigo.clear();
    if (codigo != fCodigo) fCodigo = codigo;
}

QString TgbBanco::Digito() const {
    return fCodigo.isEmpty() ? QString() : Modulo11(fCodigo, 9, false);
}

QString TgbBanco::Nome() const {
    return DespacharGetNomeBanco(fCodigo);
}

void TgbContaBancaria::Assign(const TgbContaBancaria& AContaBancaria) {
    Banco.Assign(AContaBancaria.Banco);
    CodigoAgencia = AContaBancaria.CodigoAgencia;
    DigitoAgencia = AContaBancaria.DigitoAgencia;
    PostoAgencia = AContaBancaria.PostoAgencia;
    NumeroConta = AContaBancaria.NumeroConta;
    DigitoConta = AContaBancaria.DigitoConta;
    BancoCorrespondente = AContaBancaria.BancoCorrespondente;
    CodigoAgenciaCorrespondente = AContaBancaria.CodigoAgenciaCorrespondente;
    DigitoAgenciaCorrespondente = AContaBancaria.DigitoAgenciaCorrespondente;
    NumeroContaCorrespondente = AContaBancaria.NumeroContaCorrespondente;
    DigitoContaCorrespondente = AContaBancaria.DigitoContaCorrespondente;
    CIP = AContaBancaria.CIP;
    NomeCliente = AContaBancaria.NomeCliente;
    TipoConta = AContaBancaria.TipoConta;
    UsoBanco = AContaBancaria.UsoBanco;
    TipoContrato = AContaBancaria.TipoContrato;
    NumeroContrato = AContaBancaria.NumeroContrato;
    DigitoContrato = AContaBancaria.DigitoContrato;
    ImprimirDigitoBoleto = AContaBancaria.ImprimirDigitoBoleto;
    NossoNumeroRegraPadrao = AContaBancaria.NossoNumeroRegraPadrao;
    BoletoResponsabilidade = AContaBancaria.BoletoResponsabilidade;
}

void TgbPessoa::Assign(const TgbPessoa& APessoa) {
    TipoInscricao = APessoa.TipoInscricao;
    NumeroCPFCGC = APessoa.NumeroCPFCGC;
    Nome = APessoa.Nome;
    EnderecoCedente = APessoa.EnderecoCedente;
    RazaoSocial = APessoa.RazaoSocial;
    Endereco.Assign(APessoa.Endereco);
    ContaBancaria.Assign(APessoa.ContaBancaria);
}

void TgbCedente::Assign(const TgbCedente& ACedente) {
    TgbPessoa::Assign(ACedente);
    CodigoConvenio = ACedente.CodigoConvenio;
    IdentificacaoEmpresa = ACedente.IdentificacaoEmpresa;
    CodigoEmpresaBanco = ACedente.CodigoEmpresaBanco;
    CodigoCedente = ACedente.CodigoCedente;
    DigitoCodigoCedente = ACedente.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = ACedente.LinhaDigitavelRecibPagador;
    Cedente7posicoes = ACedente.Cedente7posicoes;
}

TgbTitulo::TgbTitulo() : LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO")) {}

void TgbTitulo::Assign(const TgbTitulo& ATitulo) {
    TipoOcorrencia = ATitulo.TipoOcorrencia;
    OcorrenciaOriginal = ATitulo.OcorrenciaOriginal;
    MotivoRejeicaoComando = ATitulo.MotivoRejeicaoComando;
    LocalPagamento = ATitulo.LocalPagamento;
    Cedente.Assign(ATitulo.Cedente);
    Sacado.Assign(ATitulo.Sacado);
    SacadoAvalista.Assign(ATitulo.SacadoAvalista);
    SeuNumero = ATitulo.SeuNumero;
    NossoNumero = ATitulo.NossoNumero;
    NumeroDocumento = ATitulo.NumeroDocumento;
    Carteira = ATitulo.Carteira;
    AceiteDocumento = ATitulo.AceiteDocumento;
    ImprimeComprovanteEntrega = ATitulo.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = ATitulo.ImprimeFichaRegistro;
    EspecieDocumento = ATitulo.EspecieDocumento;
    DataProcessamento = ATitulo.DataProcessamento;
    DataDocumento = ATitulo.DataDocumento;
    DataVencimento = ATitulo.DataVencimento;
    DataOcorrencia = ATitulo.DataOcorrencia;
    DataCredito = ATitulo.DataCredito;
    DataAbatimento = ATitulo.DataAbatimento;
    DataDesconto = ATitulo.DataDesconto;
    DataMoraJuros = ATitulo.DataMoraJuros;
    DataProtesto = ATitulo.DataProtesto;
    DataBaixa = ATitulo.DataBaixa;
    ValorDocumento = ATitulo.ValorDocumento;
    ValorDespesaCobranca = ATitulo.ValorDespesaCobranca;
    ValorAbatimento = ATitulo.ValorAbatimento;
    ValorDesconto = ATitulo.ValorDesconto;
    ValorMoraJuros = ATitulo.ValorMoraJuros;
    ValorIOF = ATitulo.ValorIOF;
    ValorOutrasDespesas = ATitulo.ValorOutrasDespesas;
    ValorOutrosCreditos = ATitulo.ValorOutrosCreditos;
    Instrucoes = ATitulo.Instrucoes;
    EmissaoBoleto = ATitulo.EmissaoBoleto;
    DescontoAbatimento = ATitulo.DescontoAbatimento;
    ValorCobrado = ATitulo.ValorCobrado;
    Parcela = ATitulo.Parcela;
    TipoIdentificadorBoleto = ATitulo.TipoIdentificadorBoleto;
    CobrancaRegistrada = ATitulo.CobrancaRegistrada;
    DataJuliana = ATitulo.DataJuliana;
    GeraObsevacaoPadraoVariaveis = ATitulo.GeraObsevacaoPadraoVariaveis;
    Relogio = ATitulo.Relogio;
}

QString TgbTitulo::CalcularDigitoNossoNumero() const {
    return DespacharCalcularDigitoNossoNumero(*this);
}

namespace {

const QDate dataBaseFator(1997, 10, 7);
const QDate primeiroVencimento(2000, 7, 3); // factor 1000
constexpr qint64 centavosMaximos = Q_INT64_C(9999999999);

} // namespace

QString CalcularFatorVencimento(const QDate& data) {
    if (!data.isValid()) throw EgbErro(QStringLiteral("A data de vencimento do título não foi informada"));
    qint64 dias = dataBaseFator.daysTo(data);
    if (dias >= 10000) dias = 1000 + (dias - 1000) % 9000;
    return QString::number(dias);
}

TgbCobCodBar TgbTitulo::CodigoBarra() {
    const QString banco = FormatarCampo(Cedente.ContaBancaria.Banco.Codigo(), 3, false, QLatin1Char('0'));

    if (!DataVencimento.isValid())
        throw EgbErro(QStringLiteral("A data de vencimento do título não foi informada"));
    if (DataVencimento < primeiroVencimento)
        throw EgbErro(
            QStringLiteral("A data de vencimento %1 é anterior a 03/07/2000 e não cabe no código de barras")
                .arg(DataVencimento.toString(QStringLiteral("dd/MM/yyyy"))));
    const QString fator = FormatarCampo(CalcularFatorVencimento(DataVencimento), 4, false, QLatin1Char('0'));

    const qint64 centavos = ValorDocumento.centavos();
    if (centavos < 0 || centavos > centavosMaximos)
        throw EgbErro(QStringLiteral("O valor do documento %1 está fora da faixa do código de barras "
                                     "(de 0,00 a 99999999,99)")
                          .arg(ValorDocumento.texto()));
    const QString valor = QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0'));

    const QString campoLivre = DespacharGetCampoLivreCodigoBarra(*this);
    // A free field of another length would shift every later position of the code and its
    // digitable line: refuse it rather than print a slip that no bank can read.
    if (campoLivre.size() != 25 || !SomenteDigitos(campoLivre))
        throw EgbErro(
            QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: '%2'")
                .arg(banco, campoLivre));

    const QString codigo43 = banco + QLatin1Char('9') + fator + valor + campoLivre;
    ChaveASBACE = banco == QLatin1String("021") ? campoLivre : QString();

    QString dv = Modulo11(codigo43, 9, false);
    if (dv == QLatin1String("0")) dv = QStringLiteral("1");

    TgbCobCodBar resultado;
    resultado.Codigo = codigo43.left(4) + dv + codigo43.mid(4);
    return resultado;
}

QString TgbTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const {
    const QLocale local;
    double soma = 0;
    for (const QString& v : {Valor1, Valor2, Valor3}) {
        bool ok = false;
        soma += local.toDouble(v, &ok);
        if (!ok) throw EgbConversao(QStringLiteral("'%1' não é um valor numérico válido").arg(v));
    }
    return local.toString(soma, 'g', 15);
}

void TgbTituloList::SetItems(int Index, std::unique_ptr<TgbTitulo> ATitulo) {
    fItens.at(Index) = std::move(ATitulo);
}

int TgbTituloList::Add(const TgbTitulo& ATitulo) {
    auto copia = std::make_unique<TgbTitulo>();
    copia->Assign(ATitulo);
    fItens.push_back(std::move(copia));
    return Count() - 1;
}

void TgbTituloList::Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo) {
    if (Index < 0 || Index > Count())
        throw EgbErro(QStringLiteral("Índice de título fora da lista: %1").arg(Index));
    fItens.insert(fItens.begin() + Index, std::move(ATitulo));
}

int TgbTituloList::Remove(const TgbTitulo* ATitulo) {
    const int i = IndexOf(ATitulo);
    if (i >= 0) fItens.erase(fItens.begin() + i);
    return i;
}

int TgbTituloList::IndexOf(const TgbTitulo* ATitulo) const {
    for (int i = 0; i < Count(); ++i)
        if (fItens[i].get() == ATitulo) return i;
    return -1;
}

} // namespace brexa::bankslips
