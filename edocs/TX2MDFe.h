#pragma once
// The MDF-e writer of the document manager: one manifest as TX2 text from its tag queries
// (header, loading towns, route, unloading towns with their documents, seals, road modal with
// CIOT, drivers, trailers, toll vouchers, contracting party, insurance, freight payment with its
// components and instalments), and the store of the text on the manifest.
#include "TX2.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace brexa::edocs {

// One manifest being sent.
struct TMDFe {
    qint64 id_mdfe = 0;
    QStringList MDFe; // its TX2 lines
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

// What the writer takes from the manager: the technical-note switches of this manifest, the
// settings flag of the technical responsible's hash and the installation's CSRT code (a
// protected setting: it goes into no log, message or line, only its hash).
struct ContextoTX2MDFe {
    bool nt2021001 = false;
    bool nt2021002 = false;
    bool nt2022001 = false;
    int enviaHashRespTecnico = 0;
    std::function<QString()> codigoCSRT;
    // A failed store of the text on the manifest: the send goes on, the clerk is told (in red).
    std::function<void(const QString&)> falhaGravacao;
};

namespace sqlmdfe {
QString Tags();
QString MunicipioCarregamento();
QString Percurso();
QString MunicipioDescarga();
QString CTe();
QString CT();
QString NFe();
QString NF();
QString Lacre();
QString ModalRodoviario();
QString Ciot();
QString Condutor();
QString Reboque();
QString ValePedagio();
QString Contratante();
QString Seguro();
QString Averbacao();
QString InfPag();
QString Comp();
QString InfPrazo();
QString GravaTX2();
} // namespace sqlmdfe

// Writes one manifest into mdfe.MDFe (a new list) for the lot `idLote`, sets its access key and
// stores the text on the manifest. Raises "Atenção! A Chave de acesso não foi gerada
// corretamente!" for a manifest whose key is blank.
void gerarMDFe(TMDFe& mdfe, qint64 idLote, const ContextoTX2MDFe& contexto);

// Stores the text in ARQUIVO_TX2 of the manifest; raises on failure (the caller decides).
void gravaTX2MDFe(const TMDFe& mdfe);

} // namespace brexa::edocs
