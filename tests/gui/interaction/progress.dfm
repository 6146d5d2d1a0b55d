object ProgressPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  BorderIcons = [biSystemMenu, biMinimize]
  Caption = '$TITLE$ Setup'
  ClientHeight = 121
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
  object ProgressText: TLabel
    Left = 16
    Top = 16
    Width = 345
    Height = 20
    AutoSize = False
    Caption = 'Installing $TITLE$...'
  end
  object ProgressBar: TProgressBar
    Left = 16
    Top = 48
    Width = 345
    Height = 17
    Tag = 1
    TabOrder = 0
  end
end
