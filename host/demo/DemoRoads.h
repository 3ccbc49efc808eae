#pragma once
// The demo launcher's roads: screens of the module that no control of the incoming-invoice
// workspace opens (the point-of-sale front end, the manager's CT-e, MDF-e and NFS-e entries...),
// opened on the demo database the way the ERP's other programs would open them.
#include <QString>
#include <QStringList>

#include <functional>

namespace brexa::db {
class Database;
}

namespace brexa::demo {

struct Contexto {
    // The module's session, already handed over as the host does.
    db::Database& db;
    // What follows the road's name on the command line.
    QStringList argumentos;
};

using Rota = std::function<int(Contexto&)>;

bool registraRota(const char* nome, const char* descricao, Rota rota);

} // namespace brexa::demo

// Defines and registers a road: BREXA_DEMO_ROAD(cte, "...") (brexa::demo::Contexto& c) { ... }
#define BREXA_DEMO_ROAD(nome, descricao)                                                                   \
    static int brexaDemo_##nome(brexa::demo::Contexto&);                                                   \
    [[maybe_unused]] static const bool brexaDemoRegistrada_##nome =                                        \
        brexa::demo::registraRota(#nome, descricao, &brexaDemo_##nome);                                    \
    static int brexaDemo_##nome
