/*
 * Writes one HTTP/1.1 request as bytes and reads the answer incrementally. MontaPedidoHttp builds
 * the whole request in one pass. LeitorRespostaHttp keeps the received bytes in m_dados with a
 * read offset m_pos. analisa advances a phase machine over them: the header, then the body by
 * Content-Length, by chunks (size line, data, CRLF, trailers), or up to the peer's close. alimenta
 * feeds bytes and fecha reports the close; once the state leaves Falta, every later call returns
 * it unchanged.
 */
#include "RespostaHttp.h"

#include <QObject>

namespace brexa::edocs {

namespace {
// Upper bound for the header block, and for a trailer line still missing its end; past it the
// answer is refused instead of waiting for more bytes.
constexpr qsizetype kMaiorCabecalho = 64 * 1024;
// Longest chunk-size line accepted while its CRLF has not arrived yet.
constexpr qsizetype kMaiorLinhaPedaco = 1024;
} // namespace

QByteArray MontaPedidoHttp(const PedidoHttp& p) {
    QByteArray alvo = p.alvo;
    if (alvo.isEmpty()) {
        alvo = p.url.path(QUrl::FullyEncoded).toUtf8();
        if (alvo.isEmpty()) alvo = "/";
        if (p.url.hasQuery()) alvo += '?' + p.url.query(QUrl::FullyEncoded).toUtf8();
    }
    QByteArray host = p.url.host(QUrl::FullyEncoded).toUtf8();
    // A host holding ':' is an IPv6 literal, which the Host header must carry in brackets.
    if (host.contains(':')) host = '[' + host + ']';
    const int padrao = p.url.scheme() == QLatin1String("https") ? 443 : 80;
    if (p.url.port(padrao) != padrao) host += ':' + QByteArray::number(p.url.port());
    QByteArray r = p.metodo + ' ' + alvo + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n";
    for (const auto& [nome, valor] : p.cabecalhos)
        r += nome + ": " + valor + "\r\n";
    // Content-Length goes with any POST, as 0 for an empty body, and with any other method that
    // carries a body.
    if (p.metodo == "POST" || !p.corpo.isEmpty())
        r += "Content-Length: " + QByteArray::number(p.corpo.size()) + "\r\n";
    r += "\r\n";
    r += p.corpo;
    return r;
}

QByteArray RespostaHttp::cabecalho(const QByteArray& nome) const {
    // Linear search that returns the first header with that name.
    for (const auto& [n, v] : cabecalhos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return v;
    return {};
}

LeitorRespostaHttp::Estado LeitorRespostaHttp::invalida(const QString& erro) {
    m_erro = erro;
    m_estado = Estado::Invalida;
    return m_estado;
}

bool LeitorRespostaHttp::leCabecalho(const QByteArray& bloco) {
    const QList<QByteArray> linhas = bloco.split('\n');
    const QByteArray primeira = linhas.value(0).trimmed();
    // "HTTP/1.1 200 OK"
    if (!primeira.startsWith("HTTP/1.")) {
        m_erro = QObject::tr("resposta sem a linha de estado HTTP");
        return false;
    }
    const qsizetype e1 = primeira.indexOf(' ');
    // The status code is the three characters after the first blank. For "HTTP/1.1 200 OK", e1 =
    // 8, the code is "200", and the phrase taken from e1 + 5 is "OK".
    const QByteArray codigo = e1 < 0 ? QByteArray() : primeira.mid(e1 + 1, 3);
    bool ok = false;
    const int status = codigo.toInt(&ok);
    if (!ok || codigo.size() != 3 || status < 100 || status > 599) {
        m_erro = QObject::tr("código de estado HTTP inválido");
        return false;
    }
    // Reset here so headers from an earlier interim 1xx answer do not mix into the final one.
    m_resposta = RespostaHttp();
    m_resposta.status = status;
    m_resposta.frase = primeira.mid(e1 + 5).trimmed();
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QByteArray linha = linhas[i].trimmed();
        if (linha.isEmpty()) continue;
        const qsizetype dp = linha.indexOf(':');
        // A line with no ':' or starting with one is refused; the line number in the error counts
        // the status line as 1.
        if (dp <= 0) {
            m_erro = QObject::tr("cabeçalho HTTP inválido na linha %1").arg(i + 1);
            return false;
        }
        m_resposta.cabecalhos << qMakePair(linha.left(dp).trimmed(), linha.mid(dp + 1).trimmed());
    }
    return true;
}

LeitorRespostaHttp::Estado LeitorRespostaHttp::alimenta(const QByteArray& dados) {
    // After a final state the reader ignores new bytes.
    if (m_estado != Estado::Falta) return m_estado;
    m_dados += dados;
    const Estado e = analisa();
    // What was read is dropped now and then, so a large body is not scanned again and again.
    if (m_pos > 1024 * 1024) {
        m_dados.remove(0, m_pos);
        m_pos = 0;
    }
    return e;
}

LeitorRespostaHttp::Estado LeitorRespostaHttp::fecha() {
    if (m_estado != Estado::Falta) return m_estado;
    // Only a body read up to the close can end at a close. analisa first takes in what is
    // buffered; if it is still waiting, Pronta lets the second analisa report Completa. A close in
    // any other phase, the header included, is Interrompida.
    if (m_fase == Fase::AteFechar) {
        analisa();
        if (m_estado == Estado::Falta) m_fase = Fase::Pronta;
        return analisa();
    }
    m_estado = Estado::Interrompida;
    return m_estado;
}

LeitorRespostaHttp::Estado LeitorRespostaHttp::analisa() {
    for (;;) {
        if (m_estado != Estado::Falta) return m_estado;
        const qsizetype disponivel = m_dados.size() - m_pos;
        switch (m_fase) {
        case Fase::Cabecalho: {
            // The header ends at the first blank line; the block handed to leCabecalho excludes
            // the CRLFCRLF.
            const qsizetype fim = m_dados.indexOf("\r\n\r\n", m_pos);
            if (fim < 0) {
                if (disponivel > kMaiorCabecalho) return invalida(QObject::tr("cabeçalho HTTP longo demais"));
                return m_estado;
            }
            if (fim - m_pos > kMaiorCabecalho) return invalida(QObject::tr("cabeçalho HTTP longo demais"));
            if (!leCabecalho(m_dados.mid(m_pos, fim - m_pos))) return invalida(m_erro);
            m_pos = fim + 4;
            const int status = m_resposta.status;
            if (status < 200) continue; // an interim answer: the real one follows
            const QByteArray transferencia = m_resposta.cabecalho("Transfer-Encoding").toLower();
            const QByteArray tamanho = m_resposta.cabecalho("Content-Length");
            // Chunked framing wins over Content-Length when both headers are present.
            if (transferencia.contains("chunked")) {
                m_fase = Fase::TamanhoPedaco;
            } else if (!tamanho.isEmpty()) {
                bool ok = false;
                m_falta = tamanho.toLongLong(&ok);
                if (!ok || m_falta < 0) return invalida(QObject::tr("Content-Length inválido"));
                // A declared length over the limit is refused before any body byte is copied.
                if (m_falta > m_maiorCorpo) return m_estado = Estado::Excedida;
                m_fase = Fase::Tamanho;
            } else if (status == 204 || status == 304) {
                m_fase = Fase::Pronta;
            } else {
                m_fase = Fase::AteFechar;
            }
            continue;
        }
        case Fase::Tamanho:
        case Fase::Pedaco: {
            // Copies what is available, up to what remains, so a body split over many alimenta
            // calls adds up while m_falta counts down to zero.
            const qsizetype n = std::min<qint64>(disponivel, m_falta);
            m_resposta.corpo += m_dados.mid(m_pos, n);
            m_pos += n;
            m_falta -= n;
            if (m_falta > 0) return m_estado;
            // A chunk's data must be followed by a CRLF, which FimPedaco checks.
            m_fase = m_fase == Fase::Tamanho ? Fase::Pronta : Fase::FimPedaco;
            continue;
        }
        case Fase::AteFechar:
            // Everything received is body; only fecha can complete this phase, and the size limit
            // is checked as the body grows.
            m_resposta.corpo += m_dados.mid(m_pos);
            m_pos = m_dados.size();
            if (m_resposta.corpo.size() > m_maiorCorpo) return m_estado = Estado::Excedida;
            return m_estado;
        case Fase::TamanhoPedaco: {
            const qsizetype fim = m_dados.indexOf("\r\n", m_pos);
            if (fim < 0) {
                if (disponivel > kMaiorLinhaPedaco) return invalida(QObject::tr("tamanho de bloco inválido"));
                return m_estado;
            }
            QByteArray linha = m_dados.mid(m_pos, fim - m_pos);
            const qsizetype extensao = linha.indexOf(';');
            // Chunk extensions after ';' are dropped: "1a;x=y" gives 0x1a, a 26-byte chunk.
            if (extensao >= 0) linha.truncate(extensao);
            bool ok = false;
            const qint64 n = linha.trimmed().toLongLong(&ok, 16);
            // More than 15 hex digits is refused, which keeps the size below 2^60 and inside
            // qint64.
            if (!ok || n < 0 || linha.trimmed().size() > 15)
                return invalida(QObject::tr("tamanho de bloco inválido"));
            m_pos = fim + 2;
            // A zero size ends the data; trailer lines follow.
            if (n == 0) {
                m_fase = Fase::Trailers;
                continue;
            }
            // The body so far plus this chunk is checked before any of the chunk is copied.
            if (m_resposta.corpo.size() + n > m_maiorCorpo) return m_estado = Estado::Excedida;
            m_falta = n;
            m_fase = Fase::Pedaco;
            continue;
        }
        case Fase::FimPedaco:
            if (disponivel < 2) return m_estado;
            if (m_dados.mid(m_pos, 2) != "\r\n") return invalida(QObject::tr("bloco sem o fim de linha"));
            m_pos += 2;
            m_fase = Fase::TamanhoPedaco;
            continue;
        case Fase::Trailers: {
            const qsizetype fim = m_dados.indexOf("\r\n", m_pos);
            if (fim < 0) {
                if (disponivel > kMaiorCabecalho) return invalida(QObject::tr("cabeçalho HTTP longo demais"));
                return m_estado;
            }
            // Trailer lines are read and dropped; the first empty line ends the answer.
            const bool vazia = fim == m_pos;
            m_pos = fim + 2;
            if (vazia) m_fase = Fase::Pronta;
            continue;
        }
        case Fase::Pronta:
            return m_estado = Estado::Completa;
        }
    }
}

} // namespace brexa::edocs
