/*
 * Serves the fake manager's output routes. FakeManagerEdoc::trataSaidas checks the cookie
 * (downloads excepted), picks the delimiter and hands the request's parts to SaidasFake::trata.
 * That method records what arrived in its public lists and fills the status, content type and body
 * of the answer from its scripted tables. Until saidas() is first called, only the certificate
 * expiry query is answered. A false from either leaves the request to other handling, and the
 * download addresses a SaidasFake answers are served back by the same object.
 */
#include "FakeManagerEdocSaidas.h"

#include "FakeManagerEdoc.h"
#include "NFeFake.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QTcpSocket>

namespace brexa::fakes {

SaidasFake& FakeManagerEdoc::saidas() {
    // Made lazily, so a test that never calls saidas() keeps the unscripted behaviour below.
    if (!m_saidas) m_saidas = std::make_shared<SaidasFake>();
    return *m_saidas;
}

bool FakeManagerEdoc::trataSaidas(const RequisicaoRegistrada& r, QTcpSocket* socket) {
    // Downloads come without the cookie, as a browser fetches them.
    const bool download = r.caminho.startsWith("/pdf/") || r.caminho.startsWith("/files/");
    // With no cookie defined, every request passes; a wrong cookie returns false rather than
    // answering here.
    if (!download && !m_cookie.isEmpty() && r.cabecalho("Cookie") != m_cookie) return false;
    RespostaFake resposta;
    if (!m_saidas) {
        // Unscripted, the manager knows no expiry date of the certificate: it answers nothing.
        const bool certificado = r.caminho.endsWith("/modo") && r.metodo == "GET" &&
                                 r.consulta.contains("GETVENCIMENTOCERTIFICADO");
        if (!certificado) return false;
        responde(socket, resposta);
        return true;
    }
    // The delimiter follows the NF-e service's setting when that service exists, so cancellation
    // and query lines split the same way as its other answers.
    const QString delimitador = m_nfe ? m_nfe->delimitador : QStringLiteral("|");
    // status and tipo point into resposta, so routes that leave them alone answer 200 text/html.
    if (!m_saidas->trata(r.metodo, r.caminho, r.consulta, r.corpo, delimitador, base(), &resposta.status,
                         &resposta.tipo, &resposta.corpo))
        return false;
    responde(socket, resposta);
    return true;
}

bool SaidasFake::trata(const QByteArray& metodo, const QByteArray& caminho, const QByteArray& consulta,
                       const QByteArray& corpo, const QString& d, const QByteArray& base, int* status,
                       QByteArray* tipo, QByteArray* resposta) {
    const auto q = CamposFormulario(consulta);
    const auto f = CamposFormulario(corpo);
    // Kept because NF-e and CT-e share the branch below but differ in protocol prefix, date field,
    // target list and answer text.
    const bool cancelaNFe = caminho == "/ManagerAPIWeb/nfe/cancela";
    if (caminho == "/ManagerAPIWeb/nfse/cancela" && metodo == "POST") {
        QHash<QString, QString> campos;
        for (const QString& n : {QStringLiteral("NomeCidade"), QStringLiteral("SerieRPS"), QStringLiteral("NumRPS"),
                                 QStringLiteral("IDIntegracao"), QStringLiteral("CNPJ"), QStringLiteral("Grupo")})
            campos.insert(n, CampoFormulario(f, n));
        cancelamentosNFSe << campos;
        const QString numero = campos.value(QStringLiteral("NumRPS"));
        // Refusals are looked up by the RPS number here, in the same map that NF-e and CT-e
        // refusals use with keys. Unrefused numbers answer "|101|Cancelamento de NFS-e homologado"
        // with "|", with no protocol field in front.
        const Recusa rec = recusas.value(numero, Recusa{QStringLiteral("101"), QStringLiteral("Cancelamento de NFS-e homologado")});
        *resposta = (d + rec.codigo + d + rec.motivo).toUtf8();
        return true;
    }
    if ((cancelaNFe || caminho == "/ManagerAPIWeb/cte/cancela") && metodo == "POST") {
        const QString chave = CampoFormulario(f, QStringLiteral("ChaveNota"));
        // A short answer is checked before refusals and carries only the status, with no
        // delimiter, so a client expecting three fields sees one.
        if (respostasCurtas.contains(chave)) {
            *resposta = "135";
            return true;
        }
        if (recusas.contains(chave)) {
            const Recusa rec = recusas.value(chave);
            *resposta = (d + rec.codigo + d + rec.motivo).toUtf8();
            return true;
        }
        // An NF-e cancellation keeps its date; a CT-e one the time zone it was sent with.
        Cancelamento c{chave,
                       CampoFormulario(f, QStringLiteral("Justificativa")),
                       CampoFormulario(f, QStringLiteral("CNPJ")),
                       CampoFormulario(f, QStringLiteral("Grupo")),
                       (cancelaNFe ? QStringLiteral("1352400000%1") : QStringLiteral("1432400000%1"))
                           .arg(++m_protocolo, 5, 10, QLatin1Char('0')),
                       cancelaNFe ? QStringLiteral("06/03/2024 08:15:00") : CampoFormulario(f, QStringLiteral("fuso"))};
        (cancelaNFe ? cancelamentos : cancelamentosCTe) << c;
        *resposta = (c.protocolo + d + QStringLiteral("135") + d +
                     (cancelaNFe ? QStringLiteral("Evento registrado e vinculado a NF-e")
                                 : QStringLiteral("Evento registrado e vinculado a CT-e")))
                        .toUtf8();
        return true;
    }
    if (caminho == "/ManagerAPIWeb/nfe/consulta" && metodo == "GET") {
        const QString filtro = CampoFormulario(q, QStringLiteral("Filtro"));
        // Only a key filter is answered; any other filter, like an unknown key, returns false so
        // another service can answer the query.
        if (!filtro.startsWith(QLatin1String("chave="))) return false;
        const QString chave = filtro.mid(6);
        const Cancelamento* c = nullptr;
        // There is no break, so when a key was cancelled more than once the last recording
        // answers.
        for (const Cancelamento& x : cancelamentos)
            if (x.chave == chave) c = &x;
        if (!c) return false;
        QStringList valores;
        // Field names are trimmed and matched without regard to case, and unknown names give an
        // empty value, so positions still line up. Example: Campos "Chave, situacao, foo" answers
        // "<key>|CANCELADA|".
        for (const QString& campo : CampoFormulario(q, QStringLiteral("Campos")).split(QLatin1Char(','))) {
            const QString n = campo.trimmed().toLower();
            if (n == QLatin1String("xmlcancdestinatario"))
                valores << QStringLiteral("<![CDATA[<procCancNFe versao=\"1.00\"><chNFe>") + chave +
                               QStringLiteral("</chNFe><nProt>") + c->protocolo +
                               QStringLiteral("</nProt></procCancNFe>]]>");
            else if (n == QLatin1String("chave"))
                valores << chave;
            else if (n == QLatin1String("situacao"))
                valores << QStringLiteral("CANCELADA");
            else if (n == QLatin1String("cstat"))
                valores << QStringLiteral("101");
            else if (n == QLatin1String("motivo") || n == QLatin1String("xmotivo"))
                valores << QStringLiteral("Cancelamento de NF-e homologado");
            else if (n == QLatin1String("nprotcanc"))
                valores << c->protocolo;
            else if (n == QLatin1String("dtcancelamento"))
                valores << c->data;
            else
                valores << QString();
        }
        *resposta = valores.join(d).toUtf8();
        return true;
    }
    if ((caminho == "/ManagerAPIWeb/nfe/email" || caminho == "/ManagerAPIWeb/cte/email") && metodo == "POST") {
        QHash<QString, QString> campos;
        // A name repeated in the line keeps its last value.
        for (const auto& [nome, valor] : CamposLinhaUnica(corpo))
            campos.insert(nome, valor);
        (caminho.startsWith("/ManagerAPIWeb/nfe") ? emails : emailsCTe) << campos;
        *resposta = "OK,Email enviado com sucesso";
        return true;
    }
    if (caminho == "/ManagerAPIWeb/nfse/exportaxml" && metodo == "POST") {
        QHash<QString, QString> campos;
        for (const auto& [nome, valor] : CamposLinhaUnica(corpo))
            campos.insert(nome, valor);
        exportacoesNFSe << campos;
        const QString numero = campos.value(QStringLiteral("NInicial"));
        *resposta = enderecoExportacaoNFSe.isEmpty()
                        ? base + "/files/" + chavesNFSe.value(numero, numero).toUtf8() + ".xml"
                        : QByteArray(enderecoExportacaoNFSe).replace("{base}", base);
        return true;
    }
    if (caminho.startsWith("/files/") && metodo == "GET") {
        // The key is the file name up to its first dot, mapped back to its number by reverse
        // lookup; a name that is no key is taken as the number itself, matching the export's
        // fallback.
        const QString chave = QString::fromUtf8(caminho.mid(7)).section(QLatin1Char('.'), 0, 0);
        const QString numero = chavesNFSe.key(chave, chave);
        if (!xmlsNFSe.contains(numero)) {
            *status = 404;
            *resposta = "Arquivo não encontrado";
            return true;
        }
        *tipo = "application/xml";
        *resposta = xmlsNFSe.value(numero);
        return true;
    }
    if (caminho == "/ManagerAPIWeb/cte/xml" && metodo == "GET") {
        consultasXmlCTe << QStringLiteral("Grupo=%1&CNPJ=%2&chavenota=%3")
                               .arg(CampoFormulario(q, QStringLiteral("Grupo")), CampoFormulario(q, QStringLiteral("CNPJ")),
                                    CampoFormulario(q, QStringLiteral("chavenota")));
        *resposta = xmlsCTe.value(CampoFormulario(q, QStringLiteral("chavenota")));
        return true;
    }
    // Any service's /modo route qualifies. It is tested before the unit flag, so a query carrying
    // both gets the expiry answer.
    if (caminho.endsWith("/modo") && metodo == "GET" && consulta.contains("GETVENCIMENTOCERTIFICADO")) {
        // The query is recorded with "+" read as a space and escapes decoded, as a form decoder
        // would read it.
        pedidosCertificado << QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(consulta).replace('+', ' ')));
        *resposta = vencimentoCertificado.toUtf8();
        return true;
    }
    if (caminho == "/ManagerAPIWeb/nfe/modo" && metodo == "GET" && consulta.contains("ImprimirUnidadeTributada")) {
        unidadesTributadas << CampoFormulario(q, QStringLiteral("ImprimirUnidadeTributada"));
        *resposta = "OK";
        return true;
    }
    if ((caminho == "/ManagerAPIWeb/nfe/imprime" || caminho == "/ManagerAPIWeb/nfse/imprime" ||
         caminho == "/ManagerAPIWeb/cte/imprime") &&
        metodo == "GET") {
        const QString chave = CampoFormulario(q, QStringLiteral("ChaveNota"));
        // Only "1" selects PDF mode; any other value, or none, is printer mode.
        if (CampoFormulario(q, QStringLiteral("url")) == QLatin1String("1")) {
            pdfsPedidos << chave;
            *resposta = base + "/pdf/" + chave.toUtf8() + ".pdf";
        } else {
            impressoras << CampoFormulario(q, QStringLiteral("Impressora"));
            *resposta = "OK";
        }
        return true;
    }
    if (caminho.startsWith("/pdf/") && metodo == "GET") {
        const QString chave = QString::fromUtf8(caminho.mid(5)).section(QLatin1Char('.'), 0, 0);
        // Any key not listed as failing gets the sample PDF, whether or not it was asked for in
        // PDF mode.
        if (falhasDownload.contains(chave)) {
            *status = 404;
            *resposta = "Arquivo não encontrado";
            return true;
        }
        *tipo = "application/pdf";
        *resposta = FakeManagerEdoc::pdfExemplo();
        return true;
    }
    return false;
}

} // namespace brexa::fakes
