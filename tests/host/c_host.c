/* A host that is not a Qt program: plain C, libpq and dlopen. The module makes its own
   application object. Exit code 0 when the whole road ran. */
#include <dlfcn.h>
#include <libpq-fe.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: c_host <module> <conninfo>\n");
        return 2;
    }
    PGconn* conn = PQconnectdb(argv[2]);
    if (PQstatus(conn) != CONNECTION_OK) {
        fprintf(stderr, "%s", PQerrorMessage(conn));
        return 3;
    }
    PQclear(PQexec(conn, "insert into brexa.brexa_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)"));
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fprintf(stderr, "%s\n", dlerror());
        return 4;
    }
    void (*dbSync)(void*, void*, void*) = (void (*)(void*, void*, void*))dlsym(lib, "DBSync");
    void (*exNotas)(void*, uintptr_t) = (void (*)(void*, uintptr_t))dlsym(lib, "Ex_F_NotasEntrada");
    void (*libExit)(void) = (void (*)(void))dlsym(lib, "LibExit");
    if (!dbSync || !exNotas || !libExit) return 5;
    dbSync(NULL, conn, NULL);
    exNotas(NULL, 0); /* modeless: returns at once */
    libExit();
    dlclose(lib);
    PGresult* r = PQexec(conn, "select count(*) from brexa.brexa_session");
    int left = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    PQfinish(conn);
    printf("mailbox rows left: %d\n", left);
    return left == 0 ? 0 : 6;
}
