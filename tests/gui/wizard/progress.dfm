object ProgressPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Working'
  ClientHeight = 111
  ClientWidth = 377
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object StatusText: TStaticText
    Left = 16
    Top = 16
    Width = 345
    Height = 17
    AutoSize = False
    Caption = 'Preparing'
    Tag = 1
    TabOrder = 0
  end
  object Bar: TProgressBar
    Left = 16
    Top = 40
    Width = 345
    Height = 17
    Tag = 1
    TabOrder = 1
  end
  object CancelButton: TButton
    Left = 286
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Tag = 3
    TabOrder = 2
  end
end
