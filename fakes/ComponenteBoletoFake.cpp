// A stand-in of the outside slip component as a shared library: it keeps what it is set, answers
// MascaraNossoNumero, makes documents and e-mail entries, and writes every member set and every
// call as one JSON line to the file named by BREXA_COMPONENTE_REGISTRO (a secret it is handed, the
// SMTP password, is recorded as "***"). Built for the tests and the demo only.
#include "bankslips/geracao/ComponenteBoleto.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <memory>
#include <vector>

namespace {

using brexa::bankslips::ObjetoComponenteBoleto;

void registra(const QJsonObject& linha) {
    const QByteArray arquivo = qgetenv("BREXA_COMPONENTE_REGISTRO");
    if (arquivo.isEmpty()) return;
    QFile f(QString::fromLocal8Bit(arquivo));
    if (f.open(QIODevice::Append)) f.write(QJsonDocument(linha).toJson(QJsonDocument::Compact) + "\n");
}

class ObjetoFake : public ObjetoComponenteBoleto {
public:
    explicit ObjetoFake(QString nome) : m_nome(std::move(nome)) {}
    void Define(const QString& caminho, const QVariant& valor) override {
        m_valores[caminho] = valor;
        const bool segredo = caminho.endsWith(QLatin1String("SMTP.Senha"));
        registra({{"objeto", m_nome},
                  {"define", caminho},
                  {"valor", segredo ? QJsonValue(QStringLiteral("***")) : QJsonValue::fromVariant(valor)}});
    }
    QVariant Le(const QString& caminho) override {
        if (caminho == QLatin1String("MascaraNossoNumero")) return QStringLiteral("00000000");
        return m_valores.value(caminho);
    }
    ObjetoComponenteBoleto* Chama(const QString& caminho) override {
        registra({{"objeto", m_nome}, {"chama", caminho}});
        if (!caminho.endsWith(QLatin1String(".Add"))) return nullptr;
        const QString nome = caminho == QLatin1String("DocumentosCobranca.Add") ? QStringLiteral("Documento")
                                                                                : QStringLiteral("EnderecoEmail");
        m_filhos.push_back(std::make_unique<ObjetoFake>(nome));
        return m_filhos.back().get();
    }

private:
    QString m_nome;
    QMap<QString, QVariant> m_valores;
    std::vector<std::unique_ptr<ObjetoFake>> m_filhos;
};

} // namespace

extern "C" Q_DECL_EXPORT ObjetoComponenteBoleto* brexa_componente_boleto_cria(const char* identificador) {
    registra({{"cria", QString::fromLatin1(identificador)}});
    return new ObjetoFake(QStringLiteral("ContaCorrente"));
}
