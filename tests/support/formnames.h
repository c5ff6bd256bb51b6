#pragma once

#include "core/program/windowcatalog.h"
#include "forms/forms.h"

// The forms' windows under short names beside the program's own windows, for
// tests that open several of them.
namespace WindowNames {
inline const QString& ModelD = ModelDForm::WindowName;
inline const QString& ModelA1 = ModelA1Form::WindowName;
inline const QString& ModelA2 = ModelA2Form::WindowName;
inline const QString& ModelA3 = ModelA3Form::WindowName;
inline const QString& ModelA4 = ModelA4Form::WindowName;
inline const QString& ModelA5 = ModelA5Form::WindowName;
inline const QString& ModelA6 = ModelA6Form::WindowName;
inline const QString& ModelA7 = ModelA7Form::WindowName;
inline const QString& ModelA8 = ModelA8Form::WindowName;
inline const QString& ModelA9 = ModelA9Form::WindowName;
inline const QString& ModelA10 = ModelA10Form::WindowName;
inline const QString& MinorWorksRequest = IstanzaForm::WindowName;
inline const QString& ModelB9B10 = ModelB9B10Form::WindowName;
} // namespace WindowNames
