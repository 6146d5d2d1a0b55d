object SkippedPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Never shown'
  ClientHeight = 81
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
  object Heading: TLabel
    Left = 16
    Top = 16
    Width = 345
    Height = 13
    AutoSize = False
    Caption = 'The script skips this page.'
  end
  object NextButton: TButton
    Left = 286
    Top = 40
    Width = 75
    Height = 25
    Caption = '&Next >'
    Tag = 1
    TabOrder = 0
  end
end
