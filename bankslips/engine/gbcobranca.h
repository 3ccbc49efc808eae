#pragma once

// The slip engine's object model: one receivable title with its beneficiary, payer and guarantor,
// the beneficiary's account and bank, and the collection of titles of one CNAB file. Everything
// that differs from bank to bank is in the bank rules (gbregras.h), reached by the bank code.

#include "bankslips/engine/gbrotinas.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace brexa::bankslips {

// The order of every enumeration is significant: rules and files use the position.
enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };

enum TEspecieDocumento {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant
};

enum TTipoOcorrencia {
    // remittance commands
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    // return events
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

class TgbEndereco {
public:
    QString Rua, Numero, Complemento, Bairro, Cidade;
    QString Estado; // at most 2 characters
    QString CEP;    // at most 8 characters, digits only
    QString EMail;

    void Assign(const TgbEndereco& AEndereco);
    void setEstado(const QString& v) { Estado = v.left(2); }
    void setCEP(const QString& v) { CEP = v.left(8); }
};

class TgbBanco {
public:
    const QString& Codigo() const { return fCodigo; }
    // Keeps the rightmost three characters, zero-filled; "000" leaves the bank unset.
    void setCodigo(const QString& valor);
    QString Digito() const;
    QString Nome() const;

    void Assign(const TgbBanco& ABanco) { setCodigo(ABanco.Codigo()); }

private:
    QString fCodigo;
};

class TgbContaBancaria {
public:
    TgbBanco Banco;
    QString CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
    QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente,
        NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    QString BoletoResponsabilidade;

    // A copy carries every field: the correspondent account and the print switches are read by
    // bank rules, so a copy without them would get another bar code.
    void Assign(const TgbContaBancaria& AContaBancaria);
};

class TgbPessoa {
public:
    virtual ~TgbPessoa() = default;

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC, Nome, EnderecoCedente, RazaoSocial;
    TgbEndereco Endereco;
    TgbContaBancaria ContaBancaria;

    void Assign(const TgbPessoa& APessoa);
};

class TgbCedente : public TgbPessoa {
public:
    QString CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente, DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    // Also copies IdentificacaoEmpresa and CodigoEmpresaBanco (bank 653 builds its free field on it).
    void Assign(const TgbCedente& ACedente);
};

class TgbCobCodBar {
public:
    QString Codigo; // the 44-digit bar code

    QString LinhaDigitavel() const;
    // Interleaved 2 of 5 elements: 0 narrow, 1 wide; "Erro" when the code is not all digits.
    QString GerarBarras() const;
    // The bars, 50 pixels high; a picture of the word "Erro" for a code that is not all digits.
    // Needs no fonts: it can be made under a command-line application too.
    QImage Imagem() const;
};

class TgbTitulo {
public:
    TgbTitulo();
    virtual ~TgbTitulo() = default;
    TgbTitulo(const TgbTitulo& outro) { Assign(outro); }
    TgbTitulo& operator=(const TgbTitulo& outro) {
        if (this != &outro) Assign(outro);
        return *this;
    }

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento;
    TgbCedente Cedente;
    TgbPessoa Sacado;
    TgbPessoa SacadoAvalista;
    QString SeuNumero;
    QString NossoNumero;
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    // A null date is a date not set.
    QDate DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito, DataAbatimento,
        DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    Currency ValorDocumento;
    Currency ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
        ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    QString DataJuliana;
    QString ChaveASBACE;
    int GeraObsevacaoPadraoVariaveis = 0;

    // Today's date as the rules see it; the bank rules that print the current year read it here.
    std::function<QDate()> Relogio = [] { return QDate::currentDate(); };

    // Copies every property but ChaveASBACE, which each bar code computes anew. DataJuliana is
    // copied: the unregistered slips of bank 399 carry it in their bar code.
    void Assign(const TgbTitulo& ATitulo);

    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    // The 44-digit bar code; sets ChaveASBACE (the free field for bank 021, else empty).
    TgbCobCodBar CodigoBarra();
    QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const;
};

// Due-date factor: days since 1997-10-07, starting again at 1000 after 9999 (2025-02-22).
QString CalcularFatorVencimento(const QDate& data);

class TgbTituloList {
public:
    int Count() const { return static_cast<int>(fItens.size()); }
    TgbTitulo& operator[](int Index) const { return *fItens.at(Index); }
    TgbTitulo& Items(int Index) const { return *fItens.at(Index); }
    // Puts ATitulo at Index; the title it replaces is destroyed.
    void SetItems(int Index, std::unique_ptr<TgbTitulo> ATitulo);

    // Appends a copy; the caller keeps ATitulo.
    int Add(const TgbTitulo& ATitulo);
    // Inserts ATitulo itself; the list owns it from now on.
    void Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo);
    int Remove(const TgbTitulo* ATitulo);
    int IndexOf(const TgbTitulo* ATitulo) const;
    void Clear() { fItens.clear(); }

    template <class T> int FindInstanceOf(bool AExact = true, int AStartAt = 0) const {
        for (int i = AStartAt < 0 ? 0 : AStartAt; i < Count(); ++i) {
            const TgbTitulo* item = fItens[i].get();
            if (AExact ? typeid(*item) == typeid(T) : dynamic_cast<const T*>(item) != nullptr) return i;
        }
        return -1;
    }

private:
    std::vector<std::unique_ptr<TgbTitulo>> fItens;
};

// The titles of one CNAB file (remittance or return) with the file's own data.
class TgbCobranca {
public:
    QString NomeArquivo;
    int NumeroArquivo = 0;
    // Date and time of the file as the bank writes them, without zone (kept in UTC so that no
    // daylight-saving change moves them); an invalid value is a date not set.
    QDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TgbTituloList Titulos;

    // Writes the remittance of Titulos through the bank rule of the first title to NomeArquivo
    // (Latin-1, CRLF), replacing it only when the whole file is written; False: the bank writes
    // no file for this layout, and nothing is written.
    bool GerarRemessa();
    // Reads the return file NomeArquivo: the layout from the first line, the bank from its code,
    // the titles through that bank's rule. Titulos is emptied first and stays empty when the
    // reading fails; False (nothing read) for a file of two lines or fewer.
    bool LerRetorno();
    // The collection as text lines, one list entry per line (the instructions one entry).
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }

    // The lines of a file as the return reader sees them (Latin-1, LF or CRLF line ends).
    static QStringList LinhasDoArquivo(const QString& nomeArquivo);
};

} // namespace brexa::bankslips
