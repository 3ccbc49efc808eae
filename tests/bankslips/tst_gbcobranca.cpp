// The slip engine's object model: bank codes, title defaults and copies, the title list and the
// dispatch to the bank rules.

#include "gbtitulos.h"

#include "bankslips/engine/gbcobranca.h"
#include "bankslips/engine/gbregras.h"

#include <QLocale>
#include <QTest>

using namespace brexa::bankslips;
using brexa::bankslips::teste::tituloDe;

namespace {

// A title that counts its own destruction, to see who owns what.
class TituloContado : public TgbTitulo {
public:
    explicit TituloContado(int* destruidos) : fDestruidos(destruidos) {}
    ~TituloContado() override { ++*fDestruidos; }

private:
    int* fDestruidos;
};

QString mensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EgbErro& e) {
        return e.Mensagem();
    }
    return QStringLiteral("<sem erro>");
}

} // namespace

class TstGbCobranca : public QObject {
    Q_OBJECT

private slots:
    void codigoBanco_data();
    void codigoBanco();
    void digitoBanco_data();
    void digitoBanco();
    void nomeBanco_data();
    void nomeBanco();
    void registroTemOs27Bancos();
    void padroesDoTitulo();
    void ordemDasEnumeracoes_data();
    void ordemDasEnumeracoes();
    void copiaDaMesmoCodigoDeBarras_data();
    void copiaDaMesmoCodigoDeBarras();
    void copiaNaoLevaChaveASBACE();
    void listaAddCopiaInsertPossui();
    void listaRemoveSubstituiLocaliza();
    void padroesDaCobranca();
    void operacaoAusente();
    void remessaSemTitulos();
    void imagemDasBarras();
    void imagemDeCodigoInvalido();
    void moduloHsbc();
};

void TstGbCobranca::codigoBanco_data() {
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("1") << "1"
                       << "001";
    QTest::newRow("0001") << "0001"
                          << "001";
    QTest::newRow("12345 keeps the last three") << "12345"
                                                << "345";
    QTest::newRow("000 is no bank") << "000"
                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstGbCobranca::codigoBanco() {
    QFETCH(QString, escrito);
    QFETCH(QString, guardado);
    TgbBanco b;
    b.setCodigo(escrito);
    QCOMPARE(b.Codigo(), guardado);
}

void TstGbCobranca::digitoBanco_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("digito");
    QTest::newRow("001") << "001"
                         << "9";
    QTest::newRow("033") << "033"
                         << "7";
    QTest::newRow("104") << "104"
                         << "0";
    QTest::newRow("237") << "237"
                         << "2";
    QTest::newRow("341") << "341"
                         << "7";
    QTest::newRow("399") << "399"
                         << "9";
    QTest::newRow("748") << "748"
                         << "0";
    QTest::newRow("no bank") << ""
                             << "";
}

void TstGbCobranca::digitoBanco() {
    QFETCH(QString, codigo);
    QFETCH(QString, digito);
    TgbBanco b;
    b.setCodigo(codigo);
    QCOMPARE(b.Digito(), digito);
}

void TstGbCobranca::nomeBanco_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome"); // or the message
    const QList<QPair<QString, QString>> nomes = {{"001", "Banco do Brasil SA"},
                                                  {"004", "BANCO DO NORDESTE"},
                                                  {"021", "BANESTES"},
                                                  {"033", "Santander"},
                                                  {"104", "Caixa Econ. Federal"},
                                                  {"212", " Banco Original S/A"},
                                                  {"224", "BANCO FIBRA"},
                                                  {"237", "BRADESCO S.A."},
                                                  {"246", "ABC do Brasil"},
                                                  {"275", "Banco Real S.A."},
                                                  {"329", "QI SCD"},
                                                  {"341", "Banco Itaú S.A."},
                                                  {"347", "SUDAMERIS"},
                                                  {"356", "Banco Real ABN AMRO"},
                                                  {"399", "HSBC"},
                                                  {"409", "UNIBANCO"},
                                                  {"422", "Banco Safra"},
                                                  {"453", "BANCO RURAL"},
                                                  {"457", "UY3"},
                                                  {"479", "Bank Boston"},
                                                  {"604", "BANCO INDUSTRIAL DO BRASIL"},
                                                  {"643", "Banco Pine S/A"},
                                                  {"653", "Banco Indusval S. A. - Voiter"},
                                                  {"707", "DAYCOVAL"},
                                                  {"745", "CITIBANK"},
                                                  {"748", "SICREDI"},
                                                  {"756", "SICOOB"}};
    for (const auto& [codigo, nome] : nomes)
        QTest::newRow(qPrintable(codigo)) << codigo << nome;
    QTest::newRow("no bank names 000") << ""
                                       << "O banco 000 não está disponível";
    QTest::newRow("999") << "999"
                         << "O banco 999 não está disponível";
}

void TstGbCobranca::nomeBanco() {
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    TgbBanco b;
    b.setCodigo(codigo);
    QString obtido;
    try {
        obtido = b.Nome();
    } catch (const EgbErro& e) {
        obtido = e.Mensagem();
    }
    QCOMPARE(obtido, nome);
}

void TstGbCobranca::registroTemOs27Bancos() {
    const QStringList esperados = {"001", "004", "021", "033", "104", "212", "224", "237", "246",
                                   "275", "329", "341", "347", "356", "399", "409", "422", "453",
                                   "457", "479", "604", "643", "653", "707", "745", "748", "756"};
    QStringList codigos = TgbRegistroBancos::Padrao().Codigos();
    codigos.removeAll("997");
    codigos.removeAll("998");
    QCOMPARE(codigos, esperados);
    for (const QString& c : esperados)
        QCOMPARE(TgbRegistroBancos::Padrao().Localizar(c)->NomeClasse, "TgbBanco" + c);
}

void TstGbCobranca::padroesDoTitulo() {
    const TgbTitulo t;
    QCOMPARE(t.LocalPagamento, QString("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    QCOMPARE(t.OcorrenciaOriginal, QString());
    QCOMPARE(t.TipoOcorrencia, toRemessaRegistrar);
    QCOMPARE(t.EspecieDocumento, edRecibo);
    QCOMPARE(t.AceiteDocumento, adNao);
    QCOMPARE(t.ImprimeComprovanteEntrega, aNao);
    QCOMPARE(t.ImprimeFichaRegistro, tNao);
    QCOMPARE(t.EmissaoBoleto, ebClienteEmite);
    QCOMPARE(t.CobrancaRegistrada, 1);
    QCOMPARE(t.TipoIdentificadorBoleto, 4);
    QVERIFY(t.DataVencimento.isNull());
    QCOMPARE(t.ValorDocumento.raw(), 0);
}

void TstGbCobranca::ordemDasEnumeracoes_data() {
    // Files and rules compare these by position: every value in its declared place.
    QTest::addColumn<QList<int>>("valores");
    QTest::newRow("TTipoInscricao") << QList<int>{tiPessoaFisica, tiPessoaJuridica, tiOutro};
    QTest::newRow("TAceiteDocumento") << QList<int>{adSim, adNao};
    QTest::newRow("TImprimeComprovanteEntrega") << QList<int>{aSim, aNao};
    QTest::newRow("TImprimeFichaRegistro") << QList<int>{tSim, tNao};
    QTest::newRow("TLayoutArquivo") << QList<int>{laCNAB240, laCNAB400, laOutro};
    QTest::newRow("TTipoMovimento") << QList<int>{tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste,
                                                  tmOutro};
    QTest::newRow("TEmissaoBoleto") << QList<int>{ebBancoEmite, ebClienteEmite, ebBancoReemite,
                                                  ebBancoNaoReemite};
    QTest::newRow("TEspecieDocumento, 31 values") << QList<int>{edAluguel,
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
                                                                edWarrant};
    QTest::newRow("TTipoOcorrencia, 14 commands then 57 events")
        << QList<int>{toRemessaRegistrar,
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
                      toRetornoOutrasOcorrencias};
}

void TstGbCobranca::ordemDasEnumeracoes() {
    QFETCH(QList<int>, valores);
    for (int i = 0; i < valores.size(); ++i)
        QCOMPARE(valores[i], i);
}

void TstGbCobranca::copiaDaMesmoCodigoDeBarras_data() {
    QTest::addColumn<QString>("campos");
    const QString base = "Vencimento=2024-06-10;Centavos=12345;CodigoAgencia=1234;NumeroConta=7654321;"
                         "CodigoCedente=55;DigitoCodigoCedente=1;Carteira=09;NossoNumero=12345;";
    QTest::newRow("399 unregistered reads the Julian date")
        << base + "banco=399;CobrancaRegistrada=0;DataJuliana=1624";
    QTest::newRow("399 registered with correspondent 637")
        << base + "banco=399;BancoCorrespondente=637;DigitoConta=7";
    QTest::newRow("237 correspondent 229") << base + "banco=237;BancoCorrespondente=229";
    QTest::newRow("237 correspondent 320")
        << base + "banco=237;BancoCorrespondente=320;CodigoAgenciaCorrespondente=45";
    QTest::newRow("237 correspondent 422") << base + "banco=237;BancoCorrespondente=422;Hoje=2024-03-01";
    QTest::newRow("653 reads the company code at the bank") << base + "banco=653;CodigoEmpresaBanco=87654321";
    QTest::newRow("756 instalment") << base + "banco=756;Parcela=2";
}

void TstGbCobranca::copiaDaMesmoCodigoDeBarras() {
    QFETCH(QString, campos);
    TgbTitulo original = tituloDe(campos);
    original.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    original.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
    const QString codigo = original.CodigoBarra().Codigo;

    TgbTitulo copia;
    copia.Assign(original);
    QCOMPARE(copia.CodigoBarra().Codigo, codigo);
    QCOMPARE(copia.DigitoNossoNumero(), original.DigitoNossoNumero());
    QCOMPARE(copia.Cedente.ContaBancaria.ImprimirDigitoBoleto, 1);
    QCOMPARE(copia.Cedente.ContaBancaria.NossoNumeroRegraPadrao, 1);

    TgbTituloList lista;
    lista.Add(original);
    QCOMPARE(lista[0].CodigoBarra().Codigo, codigo);

    QString ag[2], nn[2], ca[2], es[2], ub[2];
    DespacharFormatarBoleto(original, ag[0], nn[0], ca[0], es[0], ub[0]);
    DespacharFormatarBoleto(copia, ag[1], nn[1], ca[1], es[1], ub[1]);
    QCOMPARE(ag[1], ag[0]);
    QCOMPARE(nn[1], nn[0]);
    QCOMPARE(ub[1], ub[0]);
}

void TstGbCobranca::copiaNaoLevaChaveASBACE() {
    TgbTitulo original = tituloDe("banco=021;NossoNumero=1;NumeroConta=1;Vencimento=2024-06-10;Centavos=1");
    original.CodigoBarra();
    QVERIFY(!original.ChaveASBACE.isEmpty());
    TgbTitulo copia;
    copia.Assign(original);
    QCOMPARE(copia.ChaveASBACE, QString());
    QCOMPARE(copia.NossoNumero, original.NossoNumero);
}

void TstGbCobranca::listaAddCopiaInsertPossui() {
    int destruidos = 0;
    TituloContado passadoAoAdd(&destruidos);
    passadoAoAdd.NossoNumero = "7";
    {
        TgbTituloList lista;
        QCOMPARE(lista.Add(passadoAoAdd), 0);
        lista.Insert(0, std::make_unique<TituloContado>(&destruidos));
        QCOMPARE(lista.Count(), 2);
        QCOMPARE(lista[1].NossoNumero, QString("7"));
        QVERIFY(&lista[1] != &passadoAoAdd);
        QCOMPARE(lista.IndexOf(&passadoAoAdd), -1);
        QCOMPARE(lista.FindInstanceOf<TituloContado>(true), 0);
        QCOMPARE(lista.FindInstanceOf<TituloContado>(true, 1), -1);
        QCOMPARE(lista.FindInstanceOf<TgbTitulo>(true), 1);
        QCOMPARE(lista.FindInstanceOf<TgbTitulo>(false), 0);
        QCOMPARE(lista.FindInstanceOf<TgbTitulo>(false, 5), -1);
    }
    // Only the inserted title went with the list; the one given to Add is the caller's.
    QCOMPARE(destruidos, 1);
    QCOMPARE(passadoAoAdd.NossoNumero, QString("7"));
}

void TstGbCobranca::listaRemoveSubstituiLocaliza() {
    int destruidos = 0;
    TgbTituloList lista;
    auto primeiro = std::make_unique<TituloContado>(&destruidos);
    TgbTitulo* p = primeiro.get();
    lista.Insert(0, std::move(primeiro));
    lista.Add(TgbTitulo());
    QCOMPARE(lista.IndexOf(p), 0);
    QCOMPARE(lista.Remove(p), 0);
    QCOMPARE(destruidos, 1);
    QCOMPARE(lista.Remove(p), -1);

    lista.Insert(1, std::make_unique<TituloContado>(&destruidos));
    lista.SetItems(1, std::make_unique<TgbTitulo>());
    QCOMPARE(destruidos, 2);
    QCOMPARE(lista.Count(), 2);
}

void TstGbCobranca::padroesDaCobranca() {
    const TgbCobranca c;
    QCOMPARE(c.LayoutArquivo, laCNAB400);
    QCOMPARE(c.TipoMovimento, tmRetorno);
    QCOMPARE(c.Titulos.Count(), 0);
}

void TstGbCobranca::operacaoAusente() {
    // A rule that offers only its name, and one that offers nothing.
    TgbRegraBanco soNome;
    soNome.NomeClasse = "TgbBanco998";
    soNome.GetNomeBanco = [] { return QStringLiteral("SO NOME"); };
    TgbRegistroBancos::Padrao().Registrar("998", soNome);
    TgbRegraBanco vazia;
    vazia.NomeClasse = "TgbBanco997";
    TgbRegistroBancos::Padrao().Registrar("997", vazia);

    TgbTitulo t = tituloDe("banco=998;NossoNumero=1;Vencimento=2024-06-10;Centavos=1");
    QCOMPARE(t.Cedente.ContaBancaria.Banco.Nome(), QString("SO NOME"));
    QCOMPARE(mensagemDe([&] { t.CodigoBarra(); }),
             QString("A geração de código de barras para títulos do banco 998 não está disponível"));
    QCOMPARE(mensagemDe([&] { t.DigitoNossoNumero(); }),
             QString("O cálculo do dígito do nosso número para o banco 998 não está disponível"));
    TgbCobranca c;
    c.Titulos.Add(t);
    QStringList linhas;
    QCOMPARE(mensagemDe([&] { DespacharGerarRemessa(c, linhas); }),
             QString("A geração de arquivo remessa para o banco 998 não está disponível"));
    QCOMPARE(mensagemDe([&] { DespacharLerRetorno("998", c, linhas); }),
             QString("O processamento de arquivo retorno do banco 998 não está disponível"));

    TgbBanco semNome;
    semNome.setCodigo("997");
    QCOMPARE(mensagemDe([&] { semNome.Nome(); }), QString("O nome do banco 997 não está disponível"));

    QCOMPARE(mensagemDe([&] { tituloDe("banco=999;NossoNumero=1").DigitoNossoNumero(); }),
             QString("Os boletos para o banco 999 não estão disponíveis"));
    QCOMPARE(mensagemDe([&] { DespacharLerRetorno("X9Z", c, linhas); }),
             QString("Processamento de arquivos remessa / retorno para o banco X9Z não está disponível"));
}

void TstGbCobranca::remessaSemTitulos() {
    TgbCobranca c;
    QStringList linhas;
    QCOMPARE(mensagemDe([&] { DespacharGerarRemessa(c, linhas); }),
             QString("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    c.Titulos.Add(tituloDe("banco=999"));
    QCOMPARE(mensagemDe([&] { DespacharGerarRemessa(c, linhas); }),
             QString("Processamento de arquivos remessa / retorno para o banco 999 não está disponível"));
}

void TstGbCobranca::imagemDasBarras() {
    TgbCobCodBar cb;
    cb.Codigo = "00193373700000001000500940144816060680935031";
    const QImage img = cb.Imagem();
    QCOMPARE(img.width(), 405);
    QCOMPARE(img.height(), 50);

    // Every row is the same run of bars and spaces, and read back narrow = 1 pixel, wide = 3
    // pixels it is the element pattern.
    for (int y = 1; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(img.pixel(x, y), img.pixel(x, 0));
    QString lido;
    int x = 0;
    bool preto = true;
    while (x < img.width()) {
        int run = 0;
        while (x < img.width() && (qGray(img.pixel(x, 0)) < 128) == preto) {
            ++run;
            ++x;
        }
        lido += run == 1 ? "0" : run == 3 ? "1" : "?";
        preto = !preto;
    }
    // Two adjacent wide or narrow elements of the same colour cannot merge: colours alternate.
    QCOMPARE(lido, cb.GerarBarras());
}

void TstGbCobranca::imagemDeCodigoInvalido() {
    TgbCobCodBar cb;
    cb.Codigo = "0019A";
    const QImage img = cb.Imagem();
    QCOMPARE(img.height(), 50);
    int escuros = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            escuros += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(escuros > 0, "the word Erro is drawn");
    // No bars: the picture holds the word only, far narrower than a bar code.
    QVERIFY(img.width() < 100);
}

void TstGbCobranca::moduloHsbc() {
    const QLocale local;
    const TgbTitulo t;
    QCOMPARE(t.ModuloHsbc(local.toString(1.5), "2", "30"), local.toString(33.5, 'g', 15));
    QCOMPARE(mensagemDe([&] { t.ModuloHsbc("1", "x", "3"); }), QString("'x' não é um valor numérico válido"));
}

QTEST_MAIN(TstGbCobranca)
#include "tst_gbcobranca.moc"
