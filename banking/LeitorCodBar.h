#pragma once
// The optical bar-code reader on a serial port: the station's parameters turned into port
// settings, the stream cut into packets at CR LF, and the entry edit a packet lands in.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace brexa::banking {

struct ConfigLeitor {
    enum class Parada { Um, UmEMeio, Dois };
    enum class Paridade { Nenhuma, Par, Impar, Marca, Espaco };
    enum class Fluxo { Nenhum, Hardware, Software };
    // The settings in force until the station's parameters replace them.
    QString porta = QStringLiteral("COM2");
    int baud = 9600;
    int bitsDados = 8;
    Parada parada = Parada::Um;
    Paridade paridade = Paridade::Nenhuma;
    Fluxo fluxo = Fluxo::Hardware;
};

// The reader columns of a parameter row (names in any case) applied over `c`: a baud rate or
// data bits the reader does not know, or an unknown flow control, leave the setting as it was.
void AplicaParametrosLeitor(ConfigLeitor& c, const QVariantMap& linha);

// Bytes as the port delivers them, packets as the reader sent them (without CR LF). What
// arrives without CR LF is kept only up to a few kilobytes: a reader sends short lines.
class SeparadorPacotes {
public:
    static constexpr int kMaximo = 4096;
    QStringList recebe(const QByteArray& bytes);

private:
    QByteArray m_pendente;
};

// The entry edit a packet goes to, by the modality bank (237: by its payment-file layout) and
// modality ("11" the bill and tax tabs); nullptr for a bank without a reader entry.
const char* AlvoPacoteLeitor(int banco, const QString& modalidade, const QString& leiautePagfor);

} // namespace brexa::banking
