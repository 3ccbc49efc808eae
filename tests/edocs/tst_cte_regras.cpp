// The CT-e road's rules without network or database: the status answer and the mode list, what
// an answer does to a CT-e and its log line, resolve, the cancellation answer, the paused
// authority, the state codes and tag checks, the buttons of a ticked selection, the insurer's
// envelope and answers, what a registration records, and the freight letter's reprint decision.
#include "ErroEdoc.h"
#include "RetornoCTe.h"

#include <QtTest>
#include <QXmlStreamReader>

using namespace brexa::edocs;

Q_DECLARE_METATYPE(brexa::edocs::AcaoRetornoCTe)
Q_DECLARE_METATYPE(brexa::edocs::CorLog)
Q_DECLARE_METATYPE(brexa::edocs::TTipoRetorno)
Q_DECLARE_METATYPE(brexa::edocs::BotoesCTe::Modo)
Q_DECLARE_METATYPE(QList<brexa::edocs::VeiculoTagsCTe>)
Q_DECLARE_METATYPE(brexa::edocs::ICMSTagsCTe)

namespace {

QString kStatusCTe(const QString& modo) {
    return QStringLiteral("AMBIENTE=Homologação|MODOATUAL=") + modo +
           QStringLiteral("|SCAN=107|Serviço SVC em Operação;|NORMAL=107|Serviço em Operação|\r\n[Estatística]\r\nx=1");
}

QString kAverbado(const QString& tag, const QString& protocolo = QStringLiteral("0123456789"),
                  const QString& data = QStringLiteral("05/03/2024")) {
    return QStringLiteral("<Response><%1><NUMDOC>123</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC>"
                          "<CNPJEMISSOR>12345678000195</CNPJEMISSOR><PROTOCOLO><DATA>%3</DATA><HORA>10:01:02</HORA>"
                          "<PROTOCOLONUMERO>%2</PROTOCOLONUMERO></PROTOCOLO></%1></Response>")
        .arg(tag, protocolo, data);
}

QString kErroAverbacao(const QString& codigo) {
    return QStringLiteral("<Response><ERRO><NUMDOC>123</NUMDOC><ERRODETALHE><CODIGO>%1</CODIGO>"
                          "<VALORENVIADO>10</VALORENVIADO><VALORESPERADO>11</VALORESPERADO><LIMITE>9</LIMITE>"
                          "<DESCCOMPLETA>Ja averbado</DESCCOMPLETA><PROTOCOLO><DATA>04/03/2024</DATA>"
                          "<HORA>09:00:00</HORA><PROTOCOLONUMERO>999</PROTOCOLONUMERO></PROTOCOLO></ERRODETALHE>"
                          "</ERRO></Response>")
        .arg(codigo);
}

} // namespace

class TstCteRegras : public QObject {
    Q_OBJECT
private slots:
    void status_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Normal") << "Normal" << 0 << "Normal";
        QTest::newRow("FSDA") << "FSDA" << 1 << "FSDA";
        QTest::newRow("SVCRS") << "SVCRS" << 2 << "SVCRS";
        QTest::newRow("SVCSP") << "SVCSP" << 3 << "SVCSP";
        // "Normal" is matched as the service writes it: upper case leaves the list alone.
        QTest::newRow("NORMAL maiusculo") << "NORMAL" << -1 << "NORMAL";
        QTest::newRow("desconhecido") << "EPEC" << -1 << "";
    }
    void status() {
        QFETCH(QString, modo);
        QFETCH(int, indice);
        QFETCH(QString, texto);
        const StatusCTe s = ExibeStatusCTe(kStatusCTe(modo));
        QCOMPARE(s.indiceModo, indice);
        QCOMPARE(s.modo, texto);
        QCOMPARE(s.ambiente, QStringLiteral("Homologação"));
        QCOMPARE(s.scan, QStringLiteral("Serviço SVC em Operação"));
        QCOMPARE(s.sefaz, QStringLiteral("Serviço em Operação"));
    }
    void statusSemMarcador() {
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ExibeStatusCTe(QStringLiteral("AMBIENTE=1|MODOATUAL=Normal")));
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, ExibeStatusCTe(QString()));
    }

    void modos_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("servico");
        QTest::newRow("0") << 0 << 1 << "Normal" << "Normal";
        QTest::newRow("1") << 1 << 5 << "FS-DA" << "FSDA";
        QTest::newRow("2") << 2 << 7 << "SVC-RS" << "SVCRS";
        QTest::newRow("3") << 3 << 8 << "SVC-SP" << "SVCSP";
        QTest::newRow("fora") << 7 << 1 << "Normal" << "Normal";
        QTest::newRow("nenhum") << -1 << 1 << "Normal" << "Normal";
    }
    void modos() {
        QFETCH(int, indice);
        QFETCH(int, codigo);
        QFETCH(QString, descricao);
        QFETCH(QString, servico);
        const TFormaEmissao f = FormaEmissaoCTe(indice);
        QCOMPARE(f.codigo, codigo);
        QCOMPARE(f.descricao, descricao);
        QCOMPARE(ModoServicoCTe(f.descricao), servico);
        QCOMPARE(ModosCTe(), (QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
    }

    void modoConfigurado_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("ambiente");
        QTest::newRow("normal") << "ModoOperacao=Normal\r\nAmbiente=2" << "NORMAL" << "";
        QTest::newRow("fsda homologacao") << "modooperacao=fsda\r\nambiente=2" << "CONTINGENCIA" << "Homologação";
        QTest::newRow("fsda producao") << "MODOOPERACAO=FSDA\r\nAMBIENTE=1" << "CONTINGENCIA" << "Produção";
        QTest::newRow("fsda sem ambiente") << "MODOOPERACAO=FSDA" << "CONTINGENCIA" << "Produção";
    }
    void modoConfigurado() {
        QFETCH(QString, retorno);
        QFETCH(QString, modo);
        QFETCH(QString, ambiente);
        const ModoConfiguradoCTe m = retornaModoCTe(retorno);
        QCOMPARE(m.modo, modo);
        QCOMPARE(m.ambiente, ambiente);
    }

    void plano_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("resolvendo");
        QTest::addColumn<AcaoRetornoCTe>("acao");
        QTest::newRow("A") << "A" << false << AcaoRetornoCTe::Autoriza;
        QTest::newRow("G") << "G" << false << AcaoRetornoCTe::Denega;
        QTest::newRow("C") << "C" << true << AcaoRetornoCTe::Cancela;
        QTest::newRow("P") << "P" << false << AcaoRetornoCTe::Processamento;
        QTest::newRow("D resolvendo") << "D" << true << AcaoRetornoCTe::DescartaDigitacao;
        QTest::newRow("D no lote") << "D" << false << AcaoRetornoCTe::Nenhuma;
        QTest::newRow("vazio") << "" << true << AcaoRetornoCTe::Nenhuma;
        QTest::newRow("minuscula") << "a" << false << AcaoRetornoCTe::Nenhuma;
    }
    void plano() {
        QFETCH(QString, situacao);
        QFETCH(bool, resolvendo);
        QFETCH(AcaoRetornoCTe, acao);
        TRetornoManager r;
        r.situacao = situacao;
        QCOMPARE(PlanoRetornoCTe(r, resolvendo), acao);
    }

    void cores_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<CorLog>("cor");
        QTest::newRow("A") << "A" << "Normal" << "CTe: 77 : Resultado: 100  Motivo" << CorLog::Verde;
        QTest::newRow("P") << "P" << "Normal" << "CTe: 77 : Resultado: 100  Motivo" << CorLog::Vermelho;
        QTest::newRow("P FS-DA") << "P" << "FS-DA" << "CTe: 77 : Resultado: Motivo" << CorLog::Verde;
        QTest::newRow("C") << "C" << "Normal" << "CTe: 77 : Resultado: Motivo" << CorLog::Verde;
        QTest::newRow("D") << "D" << "Normal" << "CTe: 77 : Resultado: 100  Motivo" << CorLog::Vermelho;
        QTest::newRow("G") << "G" << "Normal" << "CTe: 77 : Resultado: 100  Motivo" << CorLog::Vermelho;
        QTest::newRow("outra") << "X" << "Normal" << "CTe: 77 : Resultado: 100  Motivo" << CorLog::Preto;
    }
    void cores() {
        QFETCH(QString, situacao);
        QFETCH(QString, forma);
        QFETCH(QString, texto);
        QFETCH(CorLog, cor);
        TRetornoManager r;
        r.situacao = situacao;
        r.descricaoFormaEmissao = forma;
        r.numero_documento = QStringLiteral("77");
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Motivo");
        QCOMPARE(ExibeRetornoCTe(r), (LinhaLog{texto, cor}));
    }

    void resolve() {
        QVERIFY(ResolveCTePermitido(1));
        for (int m : {5, 7, 8, 0}) QVERIFY(!ResolveCTePermitido(m));
        for (const char* s : {"P", "", "REGISTRADA", "ENVIADA", "REJEITADA"})
            QVERIFY2(ResolveCTeEnviaParaResolver(QString::fromLatin1(s)), s);
        for (const char* s : {"AUTORIZADA", "A", "RECEBIDA", "DENEGADA"})
            QVERIFY2(!ResolveCTeEnviaParaResolver(QString::fromLatin1(s)), s);
        QVERIFY(!ResolveCTeDescartaAposFalha(QStringLiteral("EspdManCTeHandleNotFoundException Handle")));
        QVERIFY(ResolveCTeDescartaAposFalha(QStringLiteral("EspdManCTeException falhou")));
        QCOMPARE(DescricaoCTeResolvido(QString()),
                 QStringLiteral("CTe Resolvido, faça as correções e transmita novamente"));
        QCOMPARE(DescricaoCTeResolvido(QStringLiteral("x")), QStringLiteral("x"));
    }

    void paralisado_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<QString>("linha");
        QTest::newRow("108 paralisado") << "108|Servico Paralisado Momentaneamente"
                                        << "SEFAZ: Serviço paralizado Momentaneamente";
        QTest::newRow("109 paralisado") << "109|servico paralisado sem previsao" << "SEFAZ: Serviço paralizado sem Previsão";
        QTest::newRow("108 so") << "108|Servico em manutencao" << "";
        QTest::newRow("paralisado so") << "999|PARALISADO" << "";
        QTest::newRow("vazio") << "" << "";
    }
    void paralisado() {
        QFETCH(QString, retorno);
        QFETCH(QString, linha);
        const std::optional<LinhaLog> l = VerificaSefazParalisado(retorno);
        QCOMPARE(l.has_value(), !linha.isEmpty());
        if (l) QCOMPARE(*l, (LinhaLog{linha, CorLog::Vermelho}));
    }

    void cancelamento_data() {
        QTest::addColumn<QString>("retorno");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("101") << "135240000000009|101|Cancelamento homologado" << true << true;
        QTest::newRow("135") << "135240000000009| 135 |Evento registrado" << true << true;
        QTest::newRow("155") << "135240000000009|155|Fora de prazo" << true << false;
        QTest::newRow("curto") << "135240000000009|101" << false << false;
        QTest::newRow("vazio") << "" << false << false;
    }
    void cancelamento() {
        QFETCH(QString, retorno);
        QFETCH(bool, valido);
        QFETCH(bool, aceito);
        if (!valido) {
            QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRetornoCancelamentoCTe(retorno, QStringLiteral("|"), "CTe 1"));
            return;
        }
        const RetornoCancelamentoCTe r = LeRetornoCancelamentoCTe(retorno, QStringLiteral("|"), "CTe 1");
        QCOMPARE(r.protocolo, QStringLiteral("135240000000009"));
        QCOMPARE(CancelamentoCTeAceito(r.codigo), aceito);
    }

    void chave() {
        QVERIFY(ChaveCTeValida(QStringLiteral("35240312345678000195570010000000011000000012")));
        QVERIFY(!ChaveCTeValida(QStringLiteral("3524031234567800019557001000000001100000001")));
        QVERIFY(!ChaveCTeValida(QStringLiteral("3524031234567800019557001000000001100000001&")));
        QVERIFY(!ChaveCTeValida(QString()));
    }

    void ufValida_data() {
        QTest::addColumn<QString>("uf");
        QTest::addColumn<bool>("valida");
        QTest::newRow("vazio") << "" << true;
        QTest::newRow("RS") << "RS" << true;
        QTest::newRow("pr") << "pr" << true;
        QTest::newRow("FN") << "FN" << true;
        QTest::newRow("RO ultimo") << "RO" << true;
        QTest::newRow("XX") << "XX" << false;
        QTest::newRow("SS entre dois") << "SS" << false;
        QTest::newRow("S") << "S" << false;
        QTest::newRow("SPM") << "SPM" << false;
        QTest::newRow("RJRS") << "RJRS" << false;
        QTest::newRow("branco") << " " << false;
    }
    void ufValida() {
        QFETCH(QString, uf);
        QFETCH(bool, valida);
        QCOMPARE(UFValida(uf), valida);
    }

    void tags_data() {
        QTest::addColumn<QList<VeiculoTagsCTe>>("veiculos");
        QTest::addColumn<ICMSTagsCTe>("icms");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QStringList>("linhas");
        const VeiculoTagsCTe bom{QStringLiteral("ABC1D23"), QStringLiteral("30000"), QStringLiteral("SP"),
                                 QStringLiteral("pr")};
        QTest::newRow("bom") << QList<VeiculoTagsCTe>{bom} << ICMSTagsCTe{} << true << QStringList{};
        QTest::newRow("sem veiculo") << QList<VeiculoTagsCTe>{} << ICMSTagsCTe{} << true
                                     << QStringList{"ERRO CTE: 9. É necessário informar um veículo."};
        VeiculoTagsCTe ruim{QStringLiteral("XYZ9A88"), QStringLiteral("1234567"), QStringLiteral("XX"), QString()};
        QTest::newRow("capacidade e UF")
            << QList<VeiculoTagsCTe>{bom, ruim} << ICMSTagsCTe{} << false
            << QStringList{"", "ERRO TAG CTe 9.O campo Capacidade (KG) do Veículo XYZ9A88 ultrapassou 6 caracteres.",
                           "ERRO TAG CTe 9.O campo UF Placa do Veículo XYZ9A88 está incorreto."};
        ICMSTagsCTe i;
        i.cst609 = QStringLiteral("00");
        i.vBC610 = QStringLiteral("10.00");
        i.pICMS611 = QStringLiteral("");
        i.vICMS612 = QStringLiteral("1.20");
        i.cst613 = QStringLiteral("20");
        i.pRedBC614 = QStringLiteral("0.00");
        i.vBC615 = QStringLiteral("1");
        i.pICMS616 = QStringLiteral("1");
        i.vICMS617 = QStringLiteral("1");
        i.cst619 = QStringLiteral("60");
        QTest::newRow("icms") << QList<VeiculoTagsCTe>{bom} << i << false
                              << QStringList{"", "ERRO TAG CTe 9.O campo Alíquota ICMS deverá ser preenchido.",
                                             "ERRO TAG CTe 9.O campo Alíquota Redução ICMS deverá ser preenchido.",
                                             "ERRO TAG CTe 9.O campo Base de Cálculo ICMS deverá ser preenchido.",
                                             "ERRO TAG CTe 9.O campo Valor Imposto ICMS deverá ser preenchido.",
                                             "ERRO TAG CTe 9.O campo Alíquota ICMS deverá ser preenchido."};
        ICMSTagsCTe nulos;
        nulos.vBC610 = QString(); // a null CST checks nothing
        QTest::newRow("cst nulo") << QList<VeiculoTagsCTe>{bom} << nulos << true << QStringList{};
    }
    void tags() {
        QFETCH(QList<VeiculoTagsCTe>, veiculos);
        QFETCH(ICMSTagsCTe, icms);
        QFETCH(bool, valido);
        QFETCH(QStringList, linhas);
        const ResultadoTagsCTe r = ValidaTagsCTe(QStringLiteral("9"), veiculos, icms);
        QCOMPARE(r.valido, valido);
        QStringList textos;
        for (const LinhaLog& l : r.linhas) {
            textos << l.texto;
            QCOMPARE(l.cor, l.texto.startsWith(QLatin1String("ERRO CTE")) ? CorLog::Preto : CorLog::Vermelho);
        }
        QCOMPARE(textos, linhas);
    }

    void ticks_data() {
        QTest::addColumn<QStringList>("especies");
        QTest::addColumn<QList<bool>>("fora");
        QTest::addColumn<BotoesCTe::Modo>("modo");
        QTest::addColumn<bool>("cancela");
        QTest::newRow("CTe") << QStringList{"CTe", "CTe"} << QList<bool>{false, false} << BotoesCTe::Modo::Todos << true;
        QTest::newRow("CT") << QStringList{"CT"} << QList<bool>{false} << BotoesCTe::Modo::SoImpressao << false;
        QTest::newRow("nenhum") << QStringList{} << QList<bool>{} << BotoesCTe::Modo::Nenhum << false;
        QTest::newRow("fora do sistema") << QStringList{"CT"} << QList<bool>{true} << BotoesCTe::Modo::SoImpressao
                                         << true;
        // Every ticked row counts, not only the last one.
        QTest::newRow("CT e depois CTe") << QStringList{"CT", "CTe"} << QList<bool>{false, false}
                                         << BotoesCTe::Modo::SoImpressao << false;
        QTest::newRow("outra especie") << QStringList{"NF", "CTe"} << QList<bool>{false, false}
                                       << BotoesCTe::Modo::Nenhum << false;
    }
    void ticks() {
        QFETCH(QStringList, especies);
        QFETCH(QList<bool>, fora);
        QFETCH(BotoesCTe::Modo, modo);
        QFETCH(bool, cancela);
        QList<LinhaTickCTe> linhas;
        for (int i = 0; i < especies.size(); ++i)
            linhas << LinhaTickCTe{especies[i], fora[i]};
        const BotoesCTe b = EstadoBotoesCTe(linhas);
        QCOMPARE(b.modo, modo);
        QCOMPARE(b.cancela, cancela);
    }

    void envelope() {
        const QByteArray e = EnvelopeAverbaCTe(QStringLiteral("us<er"), QStringLiteral("p&ss\"]]>"),
                                               QStringLiteral("ATM1"), QStringLiteral("<cteProc>ção €</cteProc>"));
        QVERIFY(e.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
        QCOMPARE(AcaoSoapAverbacao(), QByteArray("urn:ATMWebSvr#averbaCTe20"));
        // Read back: the parts are exactly what was given, none spliced into the markup.
        QXmlStreamReader r(e);
        QStringList nomes, valores;
        QString operacao, ns;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("averbaCTe20")) ns = r.namespaceUri().toString();
            if (r.isStartElement() && r.namespaceUri().isEmpty()) {
                nomes << r.name().toString();
                valores << r.readElementText();
            }
        }
        QVERIFY2(!r.hasError(), qPrintable(r.errorString()));
        QCOMPARE(ns, QStringLiteral("urn:ATMWebSvr"));
        QCOMPARE(nomes, (QStringList{"usuario", "senha", "codatm", "xmlCTe"}));
        QCOMPARE(valores, (QStringList{"us<er", "p&ss\"]]>", "ATM1", "<cteProc>ção €</cteProc>"}));
        QVERIFY(e.contains("&#8364;"));
        QVERIFY(e.contains("\xE7\xE3o")); // Latin-1 bytes
    }

    void respostas_data() {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<TTipoRetorno>("tipo");
        QTest::addColumn<QString>("protocolo");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("AVERBADO") << kAverbado("AVERBADO") << true << TTipoRetorno::trAverbado << "0123456789" << "";
        QTest::newRow("TESTE") << kAverbado("TESTE") << true << TTipoRetorno::trTeste << "0123456789" << "";
        // Lower-case tags count as registered and keep their protocol.
        QTest::newRow("averbado minusculo")
            << QString(kAverbado("AVERBADO")).toLower() << true << TTipoRetorno::trAverbado << "0123456789" << "";
        QTest::newRow("ERRO 001") << kErroAverbacao("001") << true << TTipoRetorno::trAverbado << "999" << "001";
        QTest::newRow("ERRO outro") << kErroAverbacao("500") << true << TTipoRetorno::trErroAverbacao << "" << "500";
        QTest::newRow("sem protocolo") << kAverbado("AVERBADO", "") << false << TTipoRetorno::trAverbado << "" << "";
        QTest::newRow("data errada") << kAverbado("AVERBADO", "1", "2024-03-05") << false << TTipoRetorno::trAverbado
                                     << "" << "";
        QTest::newRow("nao xml") << "AVERBADO? <AVERBADO>" << false << TTipoRetorno::trAverbado << "" << "";
        QTest::newRow("dtd") << "<!DOCTYPE r [<!ENTITY x \"1\">]><r><AVERBADO><PROTOCOLO><PROTOCOLONUMERO>&x;"
                                "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></r>"
                             << false << TTipoRetorno::trAverbado << "" << "";
        QTest::newRow("vazio") << "" << false << TTipoRetorno::trAverbado << "" << "";
    }
    void respostas() {
        QFETCH(QString, resposta);
        QFETCH(bool, valida);
        QFETCH(TTipoRetorno, tipo);
        QFETCH(QString, protocolo);
        QFETCH(QString, codigo);
        if (!valida) {
            QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRetornoAverbacao(resposta));
            return;
        }
        const TXMLAverbacao x = LeRetornoAverbacao(resposta);
        QCOMPARE(x.tipoRetorno, tipo);
        QCOMPARE(x.ProtocoloAverbacao, protocolo);
        QCOMPARE(x.CodigoErro, codigo);
        QCOMPARE(x.NumDoc, QStringLiteral("123"));
        QCOMPARE(x.XML, resposta);
    }

    void soap() {
        const QString resposta = kAverbado("AVERBADO");
        QString escapado = resposta;
        escapado.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        const QByteArray ok = "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
                              "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                              "<NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\"><return>" +
                              escapado.toUtf8() + "</return></NS1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
        QCOMPARE(LeRespostaSoapAverbacao(ok), resposta);
        const QByteArray falha = "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                                 "<faultstring>Usuario invalido</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body>"
                                 "</SOAP-ENV:Envelope>";
        try {
            LeRespostaSoapAverbacao(falha);
            QFAIL("a Fault was read as an answer");
        } catch (const ErroEdoc& e) {
            QVERIFY(e.mensagem().contains(QLatin1String("Usuario invalido")));
        }
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRespostaSoapAverbacao("nao e xml"));
        QVERIFY_THROWS_EXCEPTION(ErroEdoc, LeRespostaSoapAverbacao(QByteArray()));
    }

    void planoAverbacao_data() {
        QTest::addColumn<TTipoRetorno>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("cancelamento");
        QTest::addColumn<bool>("grava");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("ultima");
        QTest::newRow("averbado") << TTipoRetorno::trAverbado << "" << false << true << "A"
                                  << "Averbação Seguro. CTe 123 Averbado com Sucesso! Protocolo Averbação: 77";
        QTest::newRow("cancelado") << TTipoRetorno::trAverbado << "" << true << true << "C"
                                   << "Averbação Seguro. CTe 123 Cancelamento Averbação com Sucesso! Protocolo "
                                      "Averbação: 77";
        QTest::newRow("teste") << TTipoRetorno::trTeste << "" << false << true << "A"
                               << "Averbação Seguro. CTe 123 Averbado com Sucesso! Protocolo Averbação: 77";
        QTest::newRow("erro") << TTipoRetorno::trErroAverbacao << "500" << false << true << "P"
                              << "Averbação Seguro. CTe 9001. Erro: 500 | Desc";
        QTest::newRow("erro cancelando") << TTipoRetorno::trErroAverbacao << "500" << true << true << "P"
                                         << "Averbação Seguro. CTe 9001. Erro: 500 | Desc";
        QTest::newRow("erro 001") << TTipoRetorno::trErroAverbacao << "001" << false << false << "P"
                                  << "Averbação Seguro. CTe 123. Erro: 001 | Desc";
        QTest::newRow("sem web service") << TTipoRetorno::trNaoUtilizaWebService << "" << false << false << "P" << "";
        QTest::newRow("sem seguradora") << TTipoRetorno::trNaoPossuiSeguradora << "" << false << false << "P" << "";
    }
    void planoAverbacao() {
        QFETCH(TTipoRetorno, tipo);
        QFETCH(QString, codigo);
        QFETCH(bool, cancelamento);
        QFETCH(bool, grava);
        QFETCH(QString, situacao);
        QFETCH(QString, ultima);
        TXMLAverbacao r;
        r.tipoRetorno = tipo;
        r.CodigoErro = codigo;
        r.NumDoc = QStringLiteral("123");
        r.ProtocoloAverbacao = QStringLiteral("77");
        r.DescCompletaErro = QStringLiteral("Desc");
        const PassoAverbacao p = PlanoAverbaCTe(r, cancelamento, QStringLiteral("9001"));
        QCOMPARE(p.grava, grava);
        const QList<LinhaLog> todas = p.antes + p.depois;
        QCOMPARE(todas.isEmpty() ? QString() : todas.last().texto, ultima);
        if (grava) QCOMPARE(PlanoGravaRetornoAverbacao(r, cancelamento).situacao, situacao.at(0));
    }
    void dataAverbacao() {
        TXMLAverbacao r;
        r.tipoRetorno = TTipoRetorno::trAverbado;
        QCOMPARE(PlanoGravaRetornoAverbacao(r, false).data, QString());
        r.DataAverbacao = QStringLiteral("05/03/2024");
        r.HoraAverbacao = QStringLiteral("10:01:02");
        QCOMPARE(PlanoGravaRetornoAverbacao(r, false).data, QStringLiteral("05/03/2024 10:01:02"));
    }

    void reimpressao_data() {
        QTest::addColumn<bool>("direito");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<bool>("rascunho");
        QTest::addColumn<bool>("imprimir");
        QTest::addColumn<bool>("reimprime");
        QTest::addColumn<bool>("semValor");
        QTest::addColumn<bool>("registra");
        QTest::newRow("sem direito") << false << true << false << true << true << true << false;
        QTest::newRow("nao") << true << false << false << true << false << false << false;
        QTest::newRow("rascunho") << true << true << true << true << true << true << false;
        QTest::newRow("com valor") << true << true << false << true << true << false << true;
        // A preview is not a print: nothing recorded.
        QTest::newRow("com valor na tela") << true << true << false << false << true << false << false;
    }
    void reimpressao() {
        QFETCH(bool, direito);
        QFETCH(bool, sim);
        QFETCH(bool, rascunho);
        QFETCH(bool, imprimir);
        QFETCH(bool, reimprime);
        QFETCH(bool, semValor);
        QFETCH(bool, registra);
        const DecisaoReimpressao d = DecideReimpressaoCartaFrete(
            direito, sim ? RespostaReimpressao::Sim : RespostaReimpressao::Nao, rascunho, imprimir);
        QCOMPARE(d.reimprime, reimprime);
        QCOMPARE(d.semValor, semValor);
        QCOMPARE(d.registraEmissoes, registra);
    }
    void textoReimpressao() {
        QCOMPARE(TextoReimpressaoCartaFrete({QStringLiteral("0000000001001"), QStringLiteral("0000000000042")}),
                 QStringLiteral("Carta Frete  Nº [1001, 42] já impressa.\rDeseja reimprimir?"));
    }
};

QTEST_MAIN(TstCteRegras)
#include "tst_cte_regras.moc"
