object NamePage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = '$TITLE$ Setup'
  ClientHeight = 161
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
    Height = 20
    AutoSize = False
    Caption = 'Who is installing $TITLE$?'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object NameLabel: TLabel
    Left = 16
    Top = 56
    Width = 345
    Height = 13
    AutoSize = False
    Caption = '&Your name:'
    FocusControl = NameEdit
  end
  object NameEdit: TEdit
    Left = 16
    Top = 74
    Width = 345
    Height = 21
    Hint = 'CUSTOMER'
    TabOrder = 0
  end
  object NextButton: TButton
    Left = 286
    Top = 120
    Width = 75
    Height = 25
    Caption = '&Next >'
    Default = True
    Tag = 1
    TabOrder = 1
  end
end
