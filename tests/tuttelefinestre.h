// Every window of Bolv, as a test opens it from the main window and fills it: its menu entry,
// the button of its first computation (none: the window computes on opening, or waits for
// the user) and the numbers typed into its "Text1" before it.
#pragma once

#include "nomifinestre.h"

namespace prova {

struct Finestradaaprire {
    const char* nome;    // a constant of nomifinestre.h
    const char* voce;    // the menu entry that opens it
    const char* comando; // the button of its first computation; "": none
    const char* numeri;  // typed first into its "Text1"; "": nothing
};

inline constexpr Finestradaaprire tuttelefinestre[] = {
    {bolv::nomi::massimi, "maxritmenu", "", ""},
    {bolv::nomi::ricerca, "ricritmenu", "Command1", "7.18"},
    {bolv::nomi::combinazioni, "combmenu", "", ""},
    {bolv::nomi::capogioco, "capomenu", "Command1", ""},
    {bolv::nomi::estrazionale, "riceestrazmenu", "Command1", ""},
    {bolv::nomi::tabform, "gemmenu", "", ""},
    {bolv::nomi::situ, "tabanamenu", "", ""},
    {bolv::nomi::terni, "ternimenu", "Command1", ""},
    {bolv::nomi::estratti, "ambmenu", "", ""},
    {bolv::nomi::ambi, "tuttiambi_menu", "", ""},
    {bolv::nomi::sincro, "sincromenu", "", ""},
    {bolv::nomi::inserimento, "insmenu", "", ""},
    {bolv::nomi::archivio2, "arcreadmenu", "", ""},
    {bolv::nomi::archesteso, "estrannomenu", "", ""},
    {bolv::nomi::vincite, "tabvinmenu", "", ""},
    {bolv::nomi::calcvinc, "calcvincmenu", "Command1", ""},
    {bolv::nomi::progress, "progress_menu", "Command1", ""},
    {bolv::nomi::simul, "simulmenu", "Command1", ""},
    {bolv::nomi::superena, "superformmenu", "", ""},
    {bolv::nomi::pronostici, "pronomenu", "", ""},
    {bolv::nomi::stampa, "stampamenu", "", ""},
    {bolv::nomi::sistemi, "sistemimenu", "", ""},
    {bolv::nomi::estremi, "inifinmenu", "", ""},
    {bolv::nomi::info, "infarcmenu", "", ""},
    {bolv::nomi::cfgform, "configmenu", "", ""},
    {bolv::nomi::about, "Aboutmenu", "", ""},
};

} // namespace prova
