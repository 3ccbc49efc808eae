// The unit that compiles the shared precompiled headers (cmake/Brexa.cmake).
