/*
 * Maps a form's window name to the constructor of its window class, so the core registry never
 * needs the user-interface types.
 */
#include "forms/formwindows.h"

#include "core/program/windowcatalog.h"

#include "forms/a1/modela1window.h"
#include "forms/a10/modela10window.h"
#include "forms/a2/modela2window.h"
#include "forms/a3/modela3window.h"
#include "forms/a4/modela4window.h"
#include "forms/a5/modela5window.h"
#include "forms/a6/modela6window.h"
#include "forms/a7/modela7window.h"
#include "forms/a8/modela8window.h"
#include "forms/a9/modela9window.h"
#include "forms/b9b10/modelb9b10window.h"
#include "forms/d/modeldwindow.h"
#include "forms/istanza/istanzawindow.h"

#include <QHash>

FormWindow* createFormWindow(const FormEntry& form, const CommonDataSource& commonData) {
    // The widgets live above the core, so the registry of the forms cannot
    // name their window classes: this table does, one line a form.
    using Factory = std::function<FormWindow*(const CommonDataSource&)>;
    // Built once on the first call; the windows of A5, A7 and A9 take no common data source, so
    // their lambdas ignore it.
    static const QHash<QString, Factory> factories{
        {WindowNames::ModelD, [](const auto& common) { return new ModelDWindow(common); }},
        {WindowNames::ModelA1, [](const auto& common) { return new ModelA1Window(common); }},
        {WindowNames::ModelA2, [](const auto& common) { return new ModelA2Window(common); }},
        {WindowNames::ModelA3, [](const auto& common) { return new ModelA3Window(common); }},
        {WindowNames::ModelA4, [](const auto& common) { return new ModelA4Window(common); }},
        {WindowNames::ModelA5, [](const auto&) { return new ModelA5Window; }},
        {WindowNames::ModelA6, [](const auto& common) { return new ModelA6Window(common); }},
        {WindowNames::ModelA7, [](const auto&) { return new ModelA7Window; }},
        {WindowNames::ModelA8, [](const auto& common) { return new ModelA8Window(common); }},
        {WindowNames::ModelA9, [](const auto&) { return new ModelA9Window; }},
        {WindowNames::ModelA10, [](const auto& common) { return new ModelA10Window(common); }},
        {WindowNames::ModelB9B10, [](const auto& common) { return new ModelB9B10Window(common); }},
        {WindowNames::MinorWorksRequest,
         [](const auto& common) { return new IstanzaWindow(common); }},
    };
    // An unknown or unbuilt window name yields an empty std::function, which tests false and makes
    // the result nullptr; each other call makes a new window with new, which the caller receives.
    const Factory factory = factories.value(form.windowName);
    return factory ? factory(commonData) : nullptr;
}
